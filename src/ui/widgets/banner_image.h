#pragma once
// The banner strip at the top of the settings page: "assets/images/banner.png" scaled to cover
// the strip's width and height, centred and cropped, never stretched.

#include <QImage>
#include <QWidget>

class BannerImage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 65;

    explicit BannerImage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
