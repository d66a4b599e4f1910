#pragma once
#include <optional>
#include <string>
#include <vector>

// The little state that survives a restart: the login flag, the seller data string, the IVA rates
// string and the saved cart. Each is a process-wide value mirrored in one device file of the
// storage folder and rewritten whole on every change.
class SaveLoad {
public:
    static inline std::vector<std::string> listaCompras; // "/listaCompras.gd": cart item keys
    static inline bool boolUserLogin = false;            // "/userLogin.gd"
    static inline std::optional<std::string> datos;      // "/userDatos.gd": country;name;quoting;e-mail
    static inline std::optional<std::string> iva;        // "/userIva.gd": seven rates joined by "_"

    static constexpr const char* kDefaultIva = "12_13_18_16_19_19_16";
    static constexpr const char* kDamagedCart = "/listaCompras.gd.damaged";

    // What the last loads found damaged. An unreadable seller data file leaves `datos` as it was
    // (a text without its four fields is taken as it is, and also counts as damaged); a
    // damaged cart file has been renamed to kDamagedCart (never over an earlier one) and the cart
    // starts empty; the quotation screen tells the seller once and clears the flag.
    static inline bool datosDamaged = false;
    static inline bool cartDamaged = false;

    static void SaveLogin();
    static void LoadLogin();
    static void Save(const std::string& item);
    static void Load();
    static void Delete();
    static void DeleteItem(const std::string& item);
    static void SaveDatos(const std::string& vpais, const std::string& vnombre_vendedor,
                          const std::string& quoting, const std::string& vemail);
    static void LoadDatos();
    static void DeleteDatos();
    static void SaveIva(const std::string& value_iva);
    static void LoadIva();
    static void DeleteIva();
    // Writes the default rates string when "/userIva.gd" is missing or damaged (the damage with a
    // log line), so that no quotation goes without its VAT.
    static void EnsureIva();

    // The device file of a name beginning with "/".
    static std::string path(const char* name);
    static std::string path(const std::string& name) { return path(name.c_str()); }
};
