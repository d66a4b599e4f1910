#pragma once

// What sets one detail panel apart from another: how it fills and places its sections and where
// its technical-sheet block puts the technical-sheet button. The sequence of the build and of the
// size rows is the same for every panel (DetalleBuilder, DetalleSizeList); the defaults are the
// product detail panel's own.
struct DetalleFace {
    // UTQG cells: the dataset's entries, with the fixed tables that stand for products "33" and
    // "16" outside Mexico; or every entry with a name and nothing else.
    enum class Utqg { DatasetAndFixedTables, NamedEntries };
    // Icon and technology pictures: the brand's "190x216" folder and "tecnologias400x417/" with
    // ".svg" and ".png" removed, an empty name or "vacio" shrinking its section, and the video
    // addresses; or "ico_veltrano/" and "tecnologias/" with ".svg" removed only, and no video.
    enum class Pictures { BrandFolders, PackagedFolders };
    // Characteristic and benefit rows: as high as their measured text with the even rows grey,
    // or at fixed steps with the even rows grey or all alike.
    enum class TextRows { Measured, FixedGreyEven, Fixed };
    // Where a section sits across the content; a width of 0 keeps the layout's.
    struct Place {
        float x = 0;
        float width = 0;
    };

    Utqg utqg = Utqg::DatasetAndFixedTables;
    Pictures pictures = Pictures::BrandFolders;
    float technologyStep = 160;
    TextRows textRows = TextRows::Measured;
    Place utqgPlace{};
    Place sectionPlace{}; // the other sections and the technical-sheet block
    float contentWidth = 576;
    // The technical-sheet button sits at (sheetButtonX, y of the next row - sheetButtonBelow),
    // and at (sheetButtonX, -sheetButtonBelow) once the last row is removed.
    float sheetButtonX = -10;
    float sheetButtonBelow = 500;
};
