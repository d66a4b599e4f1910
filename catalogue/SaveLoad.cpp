#include "catalogue/SaveLoad.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/Serializer.h"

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
// so that the start-up goes on.
template <class T, class Target>
void restore(const char* name, SerializedRead<T> (*read)(const std::string&), Target& target) {
    const auto result = read(SaveLoad::path(name));
    if (result.ok())
        target = result.value;
    else if (result.status == ReadStatus::damaged)
        Log::error(std::string("damaged device file ") + name);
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
    restore(kCart, &Serializer::readList, listaCompras);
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
    restore(kDatos, &Serializer::readText, datos);
}

void SaveLoad::DeleteDatos() {
    empty(kDatos, datos, std::string());
}

void SaveLoad::SaveIva(const std::string& value_iva) {
    iva = value_iva;
    store(kIva, *iva);
}

void SaveLoad::LoadIva() {
    restore(kIva, &Serializer::readText, iva);
}

void SaveLoad::DeleteIva() {
    empty(kIva, iva, std::string());
}
