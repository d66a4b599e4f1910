#pragma once
#include "platform/controls/Button.h"
#include "platform/controls/InputField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <optional>
#include <string>
#include <string_view>

// The start screen's seller login: the form token and the login form go to the content server of
// the chosen country; a successful answer saves the seller data string and starts the full
// catalogue download. The password stays in its input field: it is sent once and never logged or
// stored, and neither is the form token.
class Login : public Component {
public:
    static inline Ref<Login> _instance;

    Ref<InputField> email;
    Ref<InputField> password;
    Ref<Button> btn_logear; // its label is the first text inside it

    void start() override { _instance = this; }
    // The login button's handler: warns while no country is chosen (or, after a country list
    // request that failed, asks for the list again), else starts the login.
    void logear();
    Routine loginrodavia();

    // A country name as the server choice reads it: lower-cased (letters beyond ASCII included),
    // then á, é, í, ó and ú read as a, e, i, o and u. "México" reads "mexico".
    static std::string normalisedCountry(std::string_view name);

    // The seller fields of an answer "login-correcto;country;name;quoting".
    struct Seller {
        std::string pais, nombre, quoting;
    };
    // Whether the answer accepts the credentials (its first field is exactly "login-correcto").
    static bool accepted(const std::string& answer);
    // The seller of an accepted answer; nothing when it lacks one of the three fields.
    static std::optional<Seller> sellerOf(const std::string& answer);

    // Shows the warning and makes the login button usable again (also when a download that the
    // login started stops on an error).
    void giveButtonBack(std::string_view warning);

private:
    void setLabel(std::string_view text);
};
