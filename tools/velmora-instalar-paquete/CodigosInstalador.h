#pragma once

// How a run of velmora-instalar-paquete ended: its exit status. The
// updater tells each apart in its log; these values are fixed.
namespace CodigosInstalador {
constexpr int kInstalado = 0;        // the package was installed
constexpr int kArgumentos = 1;       // not "--firma <base64> <package>"
constexpr int kIlegible = 2;         // the package is not a readable plain file
constexpr int kFirmaInvalida = 3;    // the signature (or the key) does not verify
constexpr int kNoMasReciente = 4;    // not newer than the installed version
constexpr int kArchivoInseguro = 5;  // not a .deb nor a plain tarball of files and folders
constexpr int kFallida = 6;          // the installation itself failed
}  // namespace CodigosInstalador
