// The start screen "LoadJSON": the country list and the seller login, and the catalogue and
// content download behind the loading screen.
#include "catalogue/DownloadElements.h"
#include "catalogue/DropDown_paises.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/Login.h"
#include "catalogue/MensajeActualizar.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/InputField.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

using namespace ScreenParts;

void buildLoadJSONScreen(SceneObject& root) {
    box(root, "Fondo", {0, 0}, root.size, kNavy);
    text(root, "txt_titulo", "RODAVIA", {0, 400}, {600, 110}, 72, Color::white()).bold = true;
    text(root, "txt_subtitulo", "Catálogo y cotizador", {0, 320}, {600, 50}, 28, kYellow);

    SceneObject& form =
        box(root, "Formulario", {0, -20}, {560, 520}, Color::white(), Image::Shape::RoundedRectangle);
    text(form, "txt_pais", "País", {-200, 205}, {120, 36}, 22, kNavy, Label::Align::Left);
    attachDropDown<DropDown_paises>(place(form, "DropDown_paises", {0, 150}, {480, 70}));
    text(form, "txt_email", "Correo electrónico", {-140, 85}, {240, 36}, 22, kNavy, Label::Align::Left);
    auto& email = place(form, "InputField_email", {0, 30}, {480, 70}).add<InputField>();
    email.contentType = InputField::ContentType::Email;
    email.placeholder = "correo@empresa.com";
    text(form, "txt_password", "Contraseña", {-170, -35}, {180, 36}, 22, kNavy, Label::Align::Left);
    auto& password = place(form, "InputField_password", {0, -90}, {480, 70}).add<InputField>();
    password.contentType = InputField::ContentType::Password;
    password.placeholder = "Contraseña";
    auto& logear =
        button(form, "btn_logear", "Ingresar", {0, -195}, {480, 76}, kYellow, nullptr, Color::black());
    auto& login = form.add<Login>();
    login.email = &email;
    login.password = &password;
    login.btn_logear = &logear;
    logear.addListener(bind(login, &Login::logear));

    auto& download = place(root, "DownloadElements", {0, -470}, {600, 40}).add<DownloadElements>();
    auto& res = text(root, "txt_res", "", {0, -470}, {600, 40}, 18, Color::white());
    download.res = &res;

    addScreenServices(root);
    // Offers the catalogue download again when the catalogue stored on the device is damaged.
    place(root, "MensajeActualizar", {0, 0}, {0, 0}).add<MensajeActualizar>().mensaje = updatePrompt();
    // The data store comes last: its start step may show the loading screen at once.
    place(root, "LoadJSON", {0, 0}, {0, 0}).add<LoadJSONS>();
}
