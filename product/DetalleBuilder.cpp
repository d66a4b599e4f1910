/*
 * Fills a detail panel from the product's JSON entries and stacks its sections down the scrolling
 * content. Each section builder places its cells or rows, sets its holder's height and returns it,
 * and activardetalle() adds up those heights to place what follows. Positions run downwards as
 * negative y, so heights come from negated offsets. The DetalleFace chooses between variants,
 * while the panel supplies templates, columns and product fields. For a panel styled by its brand,
 * styleByBrand() has to run before the section build, which reads the colours and folder it
 * stores.
 */
#include "product/DetalleBuilder.h"

#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "product/Detalle.h"
#include "product/DetalleSections.h"
#include "product/Detalle_ar.h"
#include "product/Detalle_tire.h"
#include "product/Item_UTQG.h"
#include "product/Item_beneficio.h"
#include "product/Item_caracteristica.h"
#include "product/Item_icono.h"
#include "product/Item_tecnologia.h"
#include "product/ViewVideo.h"
#include "selector/ContentPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace DetalleSections;

namespace DetalleBuilder {
namespace {
constexpr Color kEvenRow{194, 194, 194, 255}; // (0.76, 0.76, 0.76)

// grid() takes floats, while a panel's columns may be ints (posX, posXicono) or floats
// (posXtecnologia).
template <class Columns> std::vector<float> columnsOf(const Columns& columns) {
    return {columns.begin(), columns.end()};
}

// The file a picture cell reads, the name its picture takes and the section base it leaves.
struct PictureCell {
    std::string file;
    std::string name;
    // Height of a section with one row of such cells; the last cell drawn decides it for the whole
    // section.
    float base;
};

// A picture name with ".svg" removed, read as a ".png" when it names no file type.
std::string packagedFile(std::string_view picture) {
    // "rueda.svg" becomes "rueda.png" and "rueda.jpg" stays as it is, while an empty name or a
    // bare ".svg" gives the placeholder.
    std::string name = withoutExtensions(picture, {".svg"});
    if (name.empty()) return "vacio.png";
    if (name.find('.') == std::string::npos) name += ".png";
    return name;
}

// An empty name or "vacio" reads the folder's "vacio.png" and shrinks the section to 40.
PictureCell brandFolderCell(const std::string& folder, std::string_view picture, float base) {
    // Both extensions go before the test, so "vacio.png" counts as empty too. The cell keeps the
    // stripped name, which can be empty although the file is then the placeholder.
    const std::string name = withoutExtensions(picture, {".svg", ".png"});
    const bool empty = name.empty() || name == "vacio";
    return {folder + (empty ? std::string("vacio") : name) + ".png", name, empty ? 40 : base};
}

// With packaged pictures the base stays 200 even for an empty name, unlike technologyCell(), which
// drops to 40.
PictureCell iconCell(DetalleFace::Pictures pictures, std::string_view picture,
                     const std::string& brandFolder) {
    if (pictures == DetalleFace::Pictures::BrandFolders)
        return brandFolderCell(brandFolder + "190x216/", picture, 200);
    const std::string file = packagedFile(picture);
    return {"ico_veltrano/" + file, file, 200};
}

PictureCell technologyCell(DetalleFace::Pictures pictures, std::string_view picture) {
    if (pictures == DetalleFace::Pictures::BrandFolders)
        return brandFolderCell("tecnologias400x417/", picture, 230);
    const std::string file = packagedFile(picture);
    return {"tecnologias/" + file, file,
            withoutExtensions(picture, {".svg", ".png"}).empty() ? 40.0f : 230.0f};
}

void showUtqg(SceneObject& cell, JsonValue entry) {
    if (auto* item = cell.get<Item_UTQG>()) {
        if (item->nombre) item->nombre->text = entry["utqg_name"].text();
        if (item->valor) item->valor->text = entry["utqg_value"].text();
    }
}

// NamedEntries drops the nameless entries first, so the rest close up without gaps; with the
// dataset a nameless entry keeps its place in the grid as a gap.
template <class Panel> float buildUtqg(Panel& panel, const DetalleFace& face, SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataUTQGS, panel.product_id);
    Log::info("utqgs: " + std::to_string(entries.count()));
    const std::vector<float> columns = columnsOf(panel.posX);
    if (face.utqg == DetalleFace::Utqg::NamedEntries) {
        std::vector<JsonValue> named;
        for (JsonValue entry : entries)
            if (!entry["utqg_name"].text().empty()) named.push_back(entry);
        const float y = grid(named.size(), columns, 125, [&](size_t i, float x, float cellY) {
            showUtqg(cloneAt(panel.itemUTQG, holder, x, cellY), named[i]);
        });
        // grid() starts at -90, so y + 90 is minus the height of the extra rows. Four names in
        // three columns end at -215, giving 180 + 125 = 305; with no names y stays -90 and the
        // height is 40.
        holder.size.y = (named.empty() ? 40 : 180) - (y + 90);
        return holder.size.y;
    }
    // The fixed tables stand for all of the product's entries.
    if (entries.count() > 0)
        if (const auto fixedY = fixedUtqgRows(holder, panel.itemUTQG, columns, panel.product_id)) {
            // For product "33" the last row lies at -400, so the height is 180 + 310 = 490; for
            // "16" it lies at -255, giving 345.
            holder.size.y = 180 - (*fixedY + 90);
            return holder.size.y;
        }
    // Stays 0 when the product has no entries, so the section then takes no height.
    float base = 0;
    const float y = grid(entries.count(), columns, 125, [&](size_t i, float x, float cellY) {
        const JsonValue entry = entries[i];
        base = entry["utqg_name"].text().empty() ? 40 : 180; // a cell without a name stays empty
        if (base == 180) showUtqg(cloneAt(panel.itemUTQG, holder, x, cellY), entry);
    });
    holder.size.y = base - (y + 90);
    return holder.size.y;
}

template <class Panel>
float buildIcons(Panel& panel, const DetalleFace& face, SceneObject& holder, const std::string& brandFolder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataIcons, panel.product_id);
    Log::info("iconos: " + std::to_string(entries.count()));
    // Kept when there are no entries, so an icon section without icons is still 200 high.
    float base = 200;
    const float y =
        grid(entries.count(), columnsOf(panel.posXicono), 185, [&](size_t i, float x, float cellY) {
            const PictureCell cell = iconCell(face.pictures, entries[i]["icon_picture"].text(), brandFolder);
            panel.ProfilePic = contentPicture(cell.file, 190, 216, cell.name);
            base = cell.base;
            SceneObject& made = cloneAt(panel.itemIcono, holder, x, cellY);
            if (auto* item = made.get<Item_icono>(); item && item->imagen)
                item->imagen->sprite = panel.ProfilePic;
            Log::info("nomicono: " + cell.name);
            if (face.pictures == DetalleFace::Pictures::BrandFolders)
                Log::info("carpetamarca: " + brandFolder);
        });
    // Five icons in four columns end at y = -275, which gives 200 + 185 = 385, or 40 + 185 = 225
    // when the last one is an empty brand-folder picture.
    holder.size.y = base - (y + 90);
    return holder.size.y;
}

template <class Panel> float buildTechnologies(Panel& panel, const DetalleFace& face, SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataTechnologies, panel.product_id);
    float base = 230;
    // Four technologies in three columns at the default step of 160 end at y = -250, giving 230 +
    // 160 = 390. An empty last picture gives 40 + 160 = 200, and the depth of the rows then counts
    // if it is greater.
    const float y = grid(entries.count(), columnsOf(panel.posXtecnologia), face.technologyStep,
                         [&](size_t i, float x, float cellY) {
                             const JsonValue entry = entries[i];
                             const PictureCell cell =
                                 technologyCell(face.pictures, entry["technology_picture"].text());
                             panel.ProfilePic = contentPicture(cell.file, 400, 417, cell.name);
                             base = cell.base;
                             Log::info("nomtecnologia: " + cell.name);
                             SceneObject& made = cloneAt(panel.itemTecnologia, holder, x, cellY);
                             if (auto* item = made.get<Item_tecnologia>(); item && item->imagen)
                                 item->imagen->sprite = panel.ProfilePic;
                             if (face.pictures == DetalleFace::Pictures::BrandFolders)
                                 if (auto* video = made.get<ViewVideo>())
                                     video->urlvideo = entry["technology_video"].text();
                         });
    // A last entry without a picture still draws its row: the section stays as high as its rows,
    // so none of them lies under the next section.
    holder.size.y = std::max(base - (y + 90), depthOfRows(holder));
    return holder.size.y;
}

// Rows as high as their text (its preferred height for the row's width, plus 20), 5 apart.
template <class Row>
float measuredTextRows(SceneObject& holder, const Template& row, Ref<Label> Row::*label, JsonValue texts) {
    // 75 stays free above the first row. A text 50 high makes a row of 70, so the next one starts
    // at -150; with no texts the section is 75 high.
    float y = -75;
    for (size_t n = 1; n <= texts.count(); ++n) {
        SceneObject& made = cloneAt(row, holder, 0, y);
        // Taken from the holder, so setWidth() must have run before the rows are made.
        const float width = holder.size.x - 10;
        float h = 20;
        if (auto* item = made.get<Row>(); item && item->*label) {
            Label& text = *(item->*label);
            text.text = texts[n - 1].text();
            // The text is set before it is measured. It wraps at the label's own width when that
            // is positive, otherwise at the row's; a row without a label stays 20 high.
            h = text.preferredHeightFor(text.obj().size.x > 0 ? text.obj().size.x : width) + 20;
            text.obj().size.y = h;
        }
        made.size = {width, h};
        if (n % 2 == 0)
            if (auto* background = made.get<Image>()) background->color = kEvenRow;
        // The row keeps its fractional height while the step drops the fraction, which the gap
        // absorbs: a row of 70.6 steps 75 and leaves 4.4 free.
        y -= std::trunc(h) + 5;
    }
    // Includes the gap after the last row: rows of 70 and 40 give 75 + 75 + 45 = 195.
    holder.size.y = -y;
    return holder.size.y;
}

template <class Row>
float textRows(const DetalleFace& face, SceneObject& holder, const Template& row, Ref<Label> Row::*label,
               JsonValue texts) {
    if (face.textRows == DetalleFace::TextRows::Measured) return measuredTextRows(holder, row, label, texts);
    return fixedTextRows(holder, row, label, texts, face.textRows == DetalleFace::TextRows::FixedGreyEven);
}

void setWidth(SceneObject& holder, float width) {
    if (width > 0) holder.size.x = width;
}
} // namespace

// listresultadosagregados is emptied here and not in showProduct(), so a panel that calls
// showProduct() alone keeps that list.
template <class Panel> void startShowing(Panel& panel) {
    Globals::activedetail = true;
    Log::info("product_marca: " + panel.product_marca);
    Log::info("product_id: " + panel.product_id);
    showProduct(panel);
    panel.listresultadosagregados.clear();
}

template <class Panel> void showProduct(Panel& panel) {
    if (panel.nombre) panel.nombre->text = panel.product_nombre;
    if (panel.frase) panel.frase->text = panel.product_frase;
    panel.listresultados.clear();
}

template <class Panel> void styleByBrand(Panel& panel, const Brand* brand) {
    if (brand != nullptr) {
        // logoPic is replaced even when the brand's picture is not found, so no earlier logo stays
        // on show. With a null brand it is left alone and simply assigned to the image again
        // below.
        if (auto picture = ContentPictures::packaged(brand->logo))
            panel.logoPic = std::make_shared<const Texture>(std::move(*picture));
        else
            panel.logoPic = nullptr;
        panel.colormarca = brand->colour;
        panel.colortexto = brand->text;
        panel.carpetamarca = brand->folder;
        // Without a known brand the close control keeps its own colours: it stays in sight.
        dress(panel.obj().findChild("btn_cerrar"), panel.colormarca, panel.colortexto);
        // The turntable toggle's caption stands on the brand's title bar like the close control.
        if (SceneObject* caption = panel.obj().findChild("txt_toggle_llanta"))
            if (Label* label = caption->get<Label>()) label->color = panel.colortexto;
    }
    if (panel.logo) panel.logo->sprite = panel.logoPic;
}

template <class Panel>
void activardetalle(Panel& panel, const DetalleFace& face, const std::optional<BrandDress>& brand) {
    // Without a brand the titles and the button keep the layout's colours, and the icons get an
    // empty folder prefix.
    if (brand) {
        for (const char* section : {"tecnologias", "caracteristicas", "beneficios"})
            if (SceneObject* holder = panel.tagged(section))
                dress(holder->findChild("titulo"), brand->colormarca, brand->colortexto);
        if (SceneObject* block = panel.tagged("ficha_tecnica"))
            dress(block->findChild("btn_seleccionar"), brand->colormarca, brand->colortexto);
    }
    SceneObject* utqg = panel.tagged("UTQG");
    SceneObject* icons = panel.tagged("iconos");
    SceneObject* technologies = panel.tagged("tecnologias");
    SceneObject* characteristics = panel.tagged("caracteristicas");
    SceneObject* benefits = panel.tagged("beneficios");
    SceneObject* block = panel.tagged("ficha_tecnica");
    SceneObject* content = panel.tagged("contenido_detalle");
    // The check stands before the first clone or move, because the position of each later section
    // depends on the heights of those above it.
    if (!utqg || !icons || !technologies || !characteristics || !benefits || !block || !content) {
        Log::error("the detail panel lacks one of its sections");
        return;
    }
    // Widths come first because measured text rows wrap to them.
    setWidth(*utqg, face.utqgPlace.width);
    for (SceneObject* holder : {icons, technologies, characteristics, benefits, block})
        setWidth(*holder, face.sectionPlace.width);
    const float x = face.sectionPlace.x;

    // Each build must precede the positions that use its height. With h1 = 180, h2 = 200 and h3 =
    // 230, the icons sit at -180, the technologies at -360 and the characteristics at -610.
    const float h1 = buildUtqg(panel, face, *utqg);
    utqg->position = {face.utqgPlace.x, 0, 0};
    const float h2 = buildIcons(panel, face, *icons, brand ? brand->carpetamarca : std::string());
    icons->position = {x, -h1, 0};
    const float h3 = buildTechnologies(panel, face, *technologies);
    // Raised by 20 towards the icons; the sections below do not move up with it.
    technologies->position = {x, -(h1 + h2 - 20), 0};
    const float h4 =
        textRows(face, *characteristics, panel.itemCaracteristica, &Item_caracteristica::caracteristica,
                 productEntries(&LoadJSONS::itemDataCharacteristics, panel.product_id));
    characteristics->position = {x, -(h1 + h2 + h3), 0};
    const float h5 = textRows(face, *benefits, panel.itemBeneficio, &Item_beneficio::beneficio,
                              productEntries(&LoadJSONS::itemDataBenefits, panel.product_id));
    benefits->position = {x, -(h1 + h2 + h3 + h4), 0};
    const float sections = h1 + h2 + h3 + h4 + h5;
    block->position = {x, -sections, 0};
    // The block contributes the height it has at this moment, on top of the five sections.
    content->size = {face.contentWidth, sections + block->size.y};
}

template <class Panel> void buildBrandedSections(Panel& panel, const DetalleFace& face) {
    activardetalle(panel, face, BrandDress{panel.colormarca, panel.colortexto, panel.carpetamarca});
    // Runs after the build, so the block already has its place and width when the size is listed.
    if (!panel.product_mesure.empty()) panel.detalleinicialtireselector();
}

template <class Panel> void removePanel(Panel& panel) {
    // tagged() may find this holder outside the panel, where removing the panel would not empty
    // it, so it is cleared separately.
    if (SceneObject* turntable = panel.tagged("modelado3d")) destroyChildren(*turntable);
    // Emptying the holder takes this panel with it when it stands there; the panel is destroyed by
    // name only on a screen without such a holder.
    if (SceneObject* holder = engine().findWithTag("detalle"))
        destroyChildren(*holder);
    else
        engine().destroy(panel.object());
}

// The templates are defined in this .cpp, so a panel type that calls one from elsewhere needs its
// instantiation here, or the program does not link.
template void startShowing(Detalle&);
template void startShowing(Detalle_ar&);
template void showProduct(Detalle_tire&);
template void styleByBrand(Detalle&, const Brand*);
template void styleByBrand(Detalle_ar&, const Brand*);
template void buildBrandedSections(Detalle&, const DetalleFace&);
template void buildBrandedSections(Detalle_ar&, const DetalleFace&);
template void activardetalle(Detalle_tire&, const DetalleFace&, const std::optional<BrandDress>&);
template void removePanel(Detalle&);
template void removePanel(Detalle_ar&);
template void removePanel(Detalle_tire&);
} // namespace DetalleBuilder
