find_package(Qt6 6.4 REQUIRED COMPONENTS
    Widgets Svg Network Sql DBus Multimedia Positioning WebEngineWidgets Test)
find_package(Qt6Keychain REQUIRED)
find_package(ZXing REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
