#pragma once
#include "catalogue/CatalogueReads.h"
#include "platform/core/Json.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A parsed catalogue dataset: the document and its root; absent until parsed.
using JsonTree = JsonParse;
using TextList = std::vector<std::string>;

// The central data store: every catalogue dataset (text as received and parsed tree), the
// selection lists behind the drop-downs, the seller's fields and the start-screen progress.
// A component of the start screen whose start step is the start-up decision; it outlives its
// screen and stays readable through _instance until the start screen opens again.
class LoadJSONS : public Component {
public:
    static inline std::shared_ptr<LoadJSONS> _instance;

    std::string jsonStringDatabook, jsonStringWidths, jsonStringSeries, jsonStringRings,
        jsonStringTireSelector, jsonStringSegments, jsonStringProducts, jsonStringUTQGS, jsonStringIcons,
        jsonStringTechnologies, jsonStringCharacteristics, jsonStringBenefits, jsonStringVehicleBrands,
        jsonStringVehicleModels, jsonStringVehicleVersions, jsonStringParams, jsonStringCountries;
    JsonTree itemDataDatabook, itemDataWidths, itemDataSeries, itemDataRings, itemDataTireSelector,
        itemDataSegments, itemDataProducts, itemDataUTQGS, itemDataIcons, itemDataTechnologies,
        itemDataCharacteristics, itemDataBenefits, itemDataVehicleBrands, itemDataVehicleModels,
        itemDataVehicleVersions, itemDataParams, itemDataCountries;

    // Selection lists, written only by their builders.
    TextList ddproducto, ddproducto_id, ddproducto_data, ddindice, ddcaracteristica, ddiciv;
    std::string productoacotizar;
    TextList ddanchod, ddseried, ddringd, ddmesured, ddic_ivd, ddmesuredt, ddic_ivdt, ddancho, ddserie,
        ddring, ddsegmento, ddmarcaid, ddmarca, ddmodeloid, ddmodelo, ddanio, ddrinauto, ddmedidaauto,
        ddmesureg, ddcodigog;
    TextList ddparams;
    TextList ddpaises;

    float porcentaje = 0;
    std::string mensaje;
    bool loadMenu = false, loadFichaTecnica = false, loadTireSelector = false;
    bool allJSONS = false;

    std::string pais = "ecuador";
    std::string nombre_vendedor = "Licitacion_Example";
    std::string email_vendedor = kPlaceholderEmail;
    std::string quoting = "1";

    // Seller e-mail shown before any login (reserved example domain).
    static constexpr const char* kPlaceholderEmail = "vendedor@example.com";
    static constexpr const char* kDefaultIva = "12_13_18_16_19_19_16";
    static constexpr const char* kDownloadFailed =
        "No hay conexión o hubo un error para descargar el contenido!";
    static constexpr const char* kCatalogueDamaged =
        "El catálogo guardado en el dispositivo está dañado. Deseas descargarlo de nuevo.";
    // A file of the device that could not be written (a full disk, a folder that cannot be made).
    static constexpr const char* kStorageFailed = "No se pudo guardar en el dispositivo.";
    static constexpr const char* kSellerDataDamaged =
        "No se pudieron leer los datos del vendedor. Ingresa de nuevo.";

    void start() override;
    void update() override;
    void closeSession();

    // Catalogue routines.
    void segundavez();
    // The content download stopped before its end (the manifest could not be fetched or read,
    // or a file could not be written): the seller is told with `warning` and can try again (see
    // stopChain).
    void contentDownloadFailed(const char* warning);
    void startLoadJSON();
    void mostrarpaises();
    // Whether the last country list request failed (no answer, an error, or an answer that is not
    // a list), so that the login button asks for it again rather than strand the seller.
    bool countryListFailed() const { return countryListFailed_; }
    // The popups of the current screen were closed. While the start screen cannot read the stored
    // catalogue, the offer to download it again is its only way on, so it is shown anew.
    void popupsClosed();

    // Cart pass-throughs.
    void mostrarlistacompras();
    void guardarlistacompras(const std::string& item);
    void borraritemcompras(const std::string& item);
    void borrarlistacompras();

    // Frame-stepped routines of the catalogue sync, each started by the one before.
    Routine startJSON();
    Routine ProcessSavejson(std::array<std::string, 16> texts);
    Routine loadJSON();
    Routine loadJSON2();

    // Country list routines.
    Routine ProcessSavejson(std::string countries);
    Routine loadJSONCountries();

    // Selection-list builders: each clears its list (and parallel lists) and refills it in place
    // from the parsed catalogue and the choices of the parent drop-downs.
    void activarpaises();
    void activarancho();
    void activarserie();
    void activarserietire();
    void activarseriepos();
    void activarrin();
    void activarrintire();
    void activarrinpos();
    void activarsegmento();
    void activarsegmentotire();
    void activarmarca();
    void activarmodelo();
    void activaranio();
    void activarrinauto();
    void activarmedidaauto();
    void activaranchodetalle();
    void activarseriedetalle();
    void activarrindetalle();
    void activarmesureic_ivdetalle();
    void activarmesureic_ivdetalletire();
    void activarproductotire();
    void activarproductocotizador(const std::string& brand);
    void activaranchocotizador();
    void activarseriecotizador();
    void activarrincotizador();
    void activarindicecotizador();
    void activarmesure_garantia();
    void activarcodigo_garantia();
    // Walks the elements of the tolerance parameters and changes nothing; `ddparams` stays as it is.
    void activarparams();

private:
    bool catalogueUnreadable_ = false; // set when the logged-in read found a damaged file
    bool countryListRunning_ = false;
    bool countryListFailed_ = false;
    // Why a stopped download went on with the catalogue on the device: told on "Menu", or over
    // the catalogue offer when the device's catalogue cannot be read either.
    const char* readWarning_ = nullptr;
    void finishInterruptedWrites();
    void takeSellerData();
    void sendOpeningEvent();
    void showLoadingScreen();
    Routine countryList();
    // The country list could not be had: the seller is told with `sentence`.
    void countryListStopped(const std::string& error, const char* sentence);
    void startContentDownload();
    // A chain of the start screen stopped on an error; nothing stored before is touched. A
    // seller already logged in goes on with the catalogue on the device and is told on "Menu"
    // (the update there tries again), or over the catalogue offer when that cannot be read; on a first login
    // the loading screen goes away and the login button comes back with the warning.
    void stopChain(const char* warning, bool catalogueRead);
    // The stored catalogue cannot be read: the loading screen goes away and the update prompt
    // offers to download it again; the login, the seller data and the cart stay.
    void offerCatalogueDownload();
    void showCatalogueOffer();
    // Starts reading and parsing a batch of catalogue files on workers (a file holding the very
    // text checked at download keeps that tree); false when one is missing.
    bool readBatch(size_t from, size_t to);
    // Takes every file's text into its text field and its tree into its tree, waiting for the
    // workers; false (with a log line) when one could not be read or is not JSON.
    bool parseAll();

    // The reads of the catalogue files, and the answers of a full download as checked.
    CatalogueReads reads_;
};
