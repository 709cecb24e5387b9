# The settings of a build: give others with -D. The defaults suit the local server and hold no real secret.

set(COMETPOP_SERVER "ws://127.0.0.1:8730" CACHE STRING "The gateway's address, unless the phone's side names one")
set(COMETPOP_APP_KEY "100000001" CACHE STRING "The gateway's application key: 9 digits")
set(COMETPOP_APP_SECRET "LocalPlayOnlyNotASecret000000000" CACHE STRING "The gateway's secret: 32 letters and digits")
set(COMETPOP_STAR_EMAIL "support@example.org" CACHE STRING "Where the rating screen's feedback goes")
set(COMETPOP_CONTACT_URL "https://example.org/cometpop/contact" CACHE STRING "The link on the contact screen")
set(COMETPOP_PRIVACY_URL "https://example.org/cometpop/privacy" CACHE STRING "The privacy policy")
set(COMETPOP_STORE_URL "https://example.org/cometpop/store" CACHE STRING "The game's page in the store")
set(COMETPOP_LANGUAGE_CONSTANT "2718281828" CACHE STRING "Enciphers the language resource: 10 digits")

configure_file(cmake/build_settings.h.in generated/core/build_settings.h @ONLY)
