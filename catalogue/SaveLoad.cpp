#include "catalogue/SaveLoad.h"

#include "catalogue/TextRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Serializer.h"

#include <algorithm>

namespace {
constexpr const char* kLogin = "/userLogin.gd";
constexpr const char* kDatos = "/userDatos.gd";
constexpr const char* kIva = "/userIva.gd";
constexpr const char* kCart = "/listaCompras.gd";

void store(const char* name, const SerializedValue& value) {
    if (!Serializer::write(SaveLoad::path(name), value)) Log::error(std::string("could not save ") + name);
}

// A missing file leaves the value in memory unchanged; so does a damaged one, with a log line,
// so that the start-up goes on. The status tells the caller which it was.
template <class T, class Target>
ReadStatus restore(const char* name, SerializedRead<T> (*read)(const std::string&), Target& target) {
    const auto result = read(SaveLoad::path(name));
    if (result.ok())
        target = result.value;
    else if (result.status == ReadStatus::damaged)
        Log::error(std::string("damaged device file ") + name);
    return result.status;
}

// The seller data string holds four fields; one with another count was not written by the login.
bool soundDatos(const std::string& datos) {
    return datos.empty() || splitRecord(datos, ';').size() == 4;
}

// Seven rates, each a number, joined by "_".
bool soundRates(const std::string& rates) {
    const auto values = splitRecord(rates, '_');
    if (values.size() != 7) return false;
    for (const auto& value : values)
        if (!Numbers::parseDouble(value)) return false;
    return true;
}

// The damaged file goes aside under a name of its own, never over an earlier one.
void setAside(const char* name, const char* asideName) {
    std::string aside = SaveLoad::path(asideName);
    for (int n = 2; Files::exists(aside); ++n)
        aside = SaveLoad::path(asideName) + "." + std::to_string(n);
    if (std::rename(SaveLoad::path(name).c_str(), aside.c_str()) != 0)
        Log::error(std::string("could not set the damaged ") + name + " aside");
    else
        Log::info(std::string("damaged ") + name + " kept as " + aside);
}

// The delete operations rewrite their file with the empty value, and only when it exists.
template <class Target, class Empty> void empty(const char* name, Target& target, Empty emptyValue) {
    if (!Files::exists(SaveLoad::path(name))) return;
    target = emptyValue;
    store(name, emptyValue);
}

} // namespace

std::string SaveLoad::path(const char* name) {
    return Folders::storage() + name;
}

void SaveLoad::SaveLogin() {
    boolUserLogin = true;
    store(kLogin, true);
}

void SaveLoad::LoadLogin() {
    restore(kLogin, &Serializer::readBool, boolUserLogin);
}

void SaveLoad::Save(const std::string& item) {
    listaCompras.push_back(item);
    store(kCart, listaCompras);
}

void SaveLoad::Load() {
    if (restore(kCart, &Serializer::readList, listaCompras) != ReadStatus::damaged) return;
    setAside(kCart, kDamagedCart);
    listaCompras.clear();
    cartDamaged = true;
}

void SaveLoad::Delete() {
    empty(kCart, listaCompras, std::vector<std::string>{});
}

void SaveLoad::DeleteItem(const std::string& item) {
    if (!Files::exists(path(kCart))) return;
    if (auto it = std::find(listaCompras.begin(), listaCompras.end(), item); it != listaCompras.end())
        listaCompras.erase(it);
    store(kCart, listaCompras);
}

void SaveLoad::SaveDatos(const std::string& vpais, const std::string& vnombre_vendedor,
                         const std::string& quoting, const std::string& vemail) {
    datos = vpais + ";" + vnombre_vendedor + ";" + quoting + ";" + vemail;
    store(kDatos, *datos);
}

void SaveLoad::LoadDatos() {
    std::optional<std::string> read;
    const ReadStatus status = restore(kDatos, &Serializer::readText, read);
    datosDamaged = status == ReadStatus::damaged || (read && !soundDatos(*read));
    if (status == ReadStatus::ok) datos = read;
    if (read && !soundDatos(*read)) Log::error(std::string("damaged device file ") + kDatos);
}

void SaveLoad::DeleteDatos() {
    empty(kDatos, datos, std::string());
}

void SaveLoad::SaveIva(const std::string& value_iva) {
    iva = value_iva;
    store(kIva, *iva);
}

void SaveLoad::LoadIva() {
    std::optional<std::string> read;
    const ReadStatus status = restore(kIva, &Serializer::readText, read);
    if (status == ReadStatus::ok && soundRates(*read))
        iva = read;
    else if (status != ReadStatus::missing)
        EnsureIva();
}

void SaveLoad::EnsureIva() {
    const auto stored = Serializer::readText(path(kIva));
    if (stored.ok() && soundRates(stored.value)) return;
    // A link or a folder in the file's place is never written through or over: it goes first.
    const std::string file = path(kIva);
    if ((Files::isLink(file) || Files::isFolder(file)) && !Files::removeEntry(file)) return;
    if (stored.status != ReadStatus::missing)
        Log::error(std::string("damaged device file ") + kIva + ", rewritten with the default rates");
    SaveIva(kDefaultIva);
}

void SaveLoad::DeleteIva() {
    empty(kIva, iva, std::string());
}
