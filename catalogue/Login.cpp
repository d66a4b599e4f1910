/*
 * Checks the seller's credentials with the content server and starts the catalogue download.
 * logear() refuses to go on without a country, then starts loginrodavia(), which fetches a form
 * token, posts the form and reads the semicolon-separated answer. An accepted answer is saved
 * through SaveLoad, copied into the LoadJSONS store and followed by startLoadJSON(). The button
 * stays disabled meanwhile, and the failure branches return it through giveButtonBack(), which
 * LoadJSONS also calls when the download stops.
 */
#include "catalogue/Login.h"

#include "catalogue/ContentServers.h"
#include "catalogue/DropDown_paises.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/TextRecords.h"
#include "platform/controls/Label.h"
#include "platform/core/Log.h"
#include "platform/core/TextCase.h"
#include "platform/core/Utf8.h"
#include "platform/engine/SceneObject.h"
#include "platform/http/HttpClient.h"

#include <vector>

namespace {
// Marks "nothing chosen": chosenCountry() also returns it when the screen has no country list, so
// logear() needs one test for both cases.
constexpr const char* kNoCountry = "*País";

// Covers lower-case vowels with an acute accent only, so the name has to be lower-cased first.
// Other letters, such as ñ or ü, pass unchanged.
char32_t withoutAccent(char32_t c) {
    switch (c) {
    case U'á':
        return U'a';
    case U'é':
        return U'e';
    case U'í':
        return U'i';
    case U'ó':
        return U'o';
    case U'ú':
        return U'u';
    default:
        return c;
    }
}

std::string chosenCountry() {
    return DropDown_paises::_instance ? DropDown_paises::_instance->selecpais : kNoCountry;
}
} // namespace

// Works on code points and not bytes, because an accented letter takes two bytes in UTF-8. "Perú"
// becomes "perú" and then "peru".
std::string Login::normalisedCountry(std::string_view name) {
    std::string out;
    for (char32_t c : utf8::decode(TextCase::lower(name)))
        out += utf8::encode(withoutAccent(c));
    return out;
}

bool Login::accepted(const std::string& answer) {
    // The whole first field is compared, so "login-correcto;peru" is accepted and
    // "login-correcto2;peru" is not.
    return splitRecord(answer, ';').front() == "login-correcto";
}

std::optional<Login::Seller> Login::sellerOf(const std::string& answer) {
    const auto fields = splitRecord(answer, ';');
    // Four fields are the marker plus three values. Further fields are ignored; with fewer,
    // loginrodavia() treats the login as failed although accepted() said yes.
    if (fields.size() < 4 || fields[0] != "login-correcto") return std::nullopt;
    return Seller{fields[1], fields[2], fields[3]};
}

void Login::logear() {
    if (chosenCountry() == kNoCountry) {
        // Without the country list there is nothing to choose: the press asks for it again.
        LoadJSONS* store = LoadJSONS::_instance.get();
        if (store && store->countryListFailed())
            store->mostrarpaises();
        else
            MensajeAdvertencia::show("Debes seleccionar un país para poder continuar.");
        return;
    }
    startRoutine(loginrodavia());
    // Keeps a second press from starting another login while this one waits for the server.
    if (btn_logear) btn_logear->interactable = false;
    setLabel("Verificando...");
}

Routine Login::loginrodavia() {
    const std::string country = chosenCountry();
    // Copied before the waits, so the address saved after the login is the one that was sent, even
    // if the field is edited meanwhile.
    const std::string typedEmail = email ? email->text() : std::string();
    const std::string normalised = normalisedCountry(country);
    Log::info("pais: " + normalised);
    // Only the choice of server uses the normalised name; the form below sends the country as it
    // was chosen.
    const std::string server =
        normalised == "mexico" ? ContentServers::mexicoServer() : ContentServers::defaultServer();

    // The token has to arrive before the form is built, since its text is sent along as "_csrf".
    auto token = HttpClient::instance().get(server + "/web/site/csrf");
    co_await token;
    auto answer = HttpClient::instance().postForm(server + "/web/site/loginapp",
                                                  {{"app", "rodavia"},
                                                   {"username", typedEmail},
                                                   {"password", password ? password->text() : std::string()},
                                                   {"country", country},
                                                   {"_csrf", token->text()}});
    token.reset();
    co_await answer;

    Log::info("download: " + answer->text());
    // Tested before the answer's content: a broken connection would otherwise be reported to the
    // seller as a wrong email or password.
    if (!answer->error().empty()) {
        giveButtonBack("Error en la conexión con el servidor.");
        Log::info("Error downloading: " + answer->error());
        co_return;
    }
    Log::info("resultado: " + answer->text());
    if (!accepted(answer->text())) {
        giveButtonBack("El email o password son incorrectos.");
        Log::info("usuario no existe");
        co_return;
    }
    const auto seller = sellerOf(answer->text());
    if (!seller) {
        // The server never sends this; the seller can try again.
        giveButtonBack("Error en la conexión con el servidor.");
        Log::error("login answer without the seller fields");
        co_return;
    }

    setLabel("Bienvenido");
    // Has to precede the read of SaveLoad::datos below, which supplies the store's fields. The
    // country used from here on is the one in the server's answer, not the one picked in the list.
    SaveLoad::SaveDatos(seller->pais, seller->nombre, seller->quoting, typedEmail);
    co_await nextFrame();

    LoadJSONS* store = LoadJSONS::_instance.get();
    if (store == nullptr) co_return;
    const auto saved = splitRecord(SaveLoad::datos.value_or(""), ';');
    if (saved.size() >= 3) {
        store->pais = saved[0];
        store->nombre_vendedor = saved[1];
        store->quoting = saved[2];
    }
    store->email_vendedor = typedEmail;
    // Comes after the fields are filled, because the download addresses depend on store->pais.
    store->startLoadJSON();
    Log::info("pais: " + store->pais);
    Log::info("nombre vendedor: " + store->nombre_vendedor);
    Log::info("quoting: " + store->quoting);
    Log::info("email: " + store->email_vendedor);
}

void Login::giveButtonBack(std::string_view warning) {
    MensajeAdvertencia::show(warning);
    if (btn_logear) btn_logear->interactable = true;
    setLabel("Ingresar");
}

void Login::setLabel(std::string_view text) {
    if (!btn_logear) return;
    if (auto* label = btn_logear->obj().getInChildren<Label>(true)) label->text = std::string(text);
}
