// The UI library: the application root, screens and widgets live here.
namespace reelvault::ui {
int moduleAnchor() {
    return 0;
}
} // namespace reelvault::ui
