/*
 * Builds the fixed in-memory description of the three stored entities, which a file's own schema
 * can be held against. buildModel() gives each entity its id, uid, name and last property id, then
 * adds properties through prop() and relations as plain initialisers. libraryModel() runs it once
 * and hands out the same list from then on. The property ids must stay in step with the enums in
 * the header, since fields are addressed by those numbers.
 */
#include "core/library/legacy/legacy_library_model.h"

namespace legacy {

namespace {

// The target is an entity id and stays 0 unless the property points at another object; here only
// parentFolderId passes one.
PropertySchema prop(quint32 id, quint64 uid, const char *name, PropertyType type, quint32 flags = 0,
                    quint32 target = 0) {
    return {id, uid, QString::fromLatin1(name), static_cast<quint16>(type), flags, target};
}

QList<EntitySchema> buildModel() {
    using T = PropertyType;
    EntitySchema setting{model::kSettingDownloadEntity,
                         3298947993036581166ull,
                         QStringLiteral("SettingDownload"),
                         15,
                         {},
                         {}};
    setting.properties = {
        prop(1, 8831497800582436851ull, "id", T::Long, 129),
        prop(2, 8014023762965188154ull, "startTime", T::String),
        prop(3, 5885644500817911544ull, "endTime", T::String),
        prop(4, 7608186403676942856ull, "useStartTime", T::Bool),
        prop(5, 6253609346291343551ull, "useEndTime", T::Bool),
        prop(6, 5292510569990975268ull, "dlVideo", T::Bool),
        prop(7, 6438356497313908129ull, "dlAudio", T::Bool),
        prop(8, 3758988032339887771ull, "dlThumbnail", T::Bool),
        prop(9, 8795811237659874288ull, "dlSubtitles", T::Bool),
        prop(10, 947539833361299090ull, "vSize", T::String),
        prop(11, 182120649834692338ull, "aBitrate", T::String),
        prop(12, 2060402062670190210ull, "vFormat", T::String),
        prop(13, 7907190689114370541ull, "aFormat", T::String),
        prop(14, 586991459522693848ull, "sponsorBlock", T::Bool),
        prop(15, 384071326716211807ull, "isDownloadYdl", T::Bool),
    };

    // 16 is the last property id, not a count: id 12 is skipped, so 15 properties follow.
    EntitySchema file{
        model::kYdlFileEntity, 7085144919320795560ull, QStringLiteral("YdlFile"), 16, {}, {}};
    file.properties = {
        prop(1, 3446256578792825380ull, "id", T::Long, 1),
        prop(2, 1872865866681730533ull, "title", T::String),
        prop(3, 951612740380607627ull, "path", T::String),
        prop(4, 1521332663518766960ull, "url", T::String),
        prop(5, 4390771961817947647ull, "format", T::String),
        prop(6, 4923749932214078117ull, "videoQuality", T::String),
        prop(7, 6748100529142301593ull, "updatedAt", T::String),
        prop(8, 7439743739313285934ull, "percentDownloaded", T::Double),
        prop(9, 6412679206311816226ull, "status", T::Long),
        prop(10, 4376317318362342451ull, "error", T::String),
        prop(11, 7318910930548828913ull, "metaData", T::String),
        prop(13, 7970180094538519662ull, "duration", T::Long),
        prop(14, 1655438055082647032ull, "commandInfo", T::String),
        prop(15, 812508653540544196ull, "commandDownload", T::String),
        prop(16, 7486129289646753275ull, "commnadFormatAndCut", T::String),
    };
    // The order is relation id, uid, source entity, target entity. Relation 1 runs from file (2)
    // to folder (3); the folder's relation 2 runs the other way.
    file.relations = {{model::kParentFoldersRelation, 8493506946989108548ull, model::kYdlFileEntity,
                       model::kYdlFolderEntity}};

    EntitySchema folder{
        model::kYdlFolderEntity, 8821856510552296786ull, QStringLiteral("YdlFolder"), 5, {}, {}};
    // parentFolderId targets the folder entity itself, which lets folders nest. Its value sits
    // inside the object, so it is a property and not an entry in relations.
    folder.properties = {
        prop(1, 3414163738394538087ull, "id", T::Long, 1),
        prop(2, 5748410781270606686ull, "name", T::String),
        prop(3, 4617537414031832445ull, "imageUrl", T::String),
        prop(4, 5868555777566403380ull, "type", T::Long),
        prop(5, 5033679469988192578ull, "parentFolderId", T::Relation, 520,
             model::kYdlFolderEntity),
    };
    folder.relations = {{model::kFilesRelation, 7940883216312510073ull, model::kYdlFolderEntity,
                         model::kYdlFileEntity}};
    // Ascending entity ids, the same order in which readSchema() meets them in a file.
    return {setting, file, folder};
}

} // namespace

const QList<EntitySchema> &libraryModel() {
    // Built on the first call, once even if several threads arrive together; the reference holds
    // until the program ends.
    static const QList<EntitySchema> model = buildModel();
    return model;
}

} // namespace legacy
