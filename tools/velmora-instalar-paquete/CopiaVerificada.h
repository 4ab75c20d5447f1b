#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The package as the helper installs it: read once from the user's path,
// written into a folder of the helper's own (mode 0700, owned by whoever
// runs it: root when installed), and checked against the publisher's
// detached Ed25519 signature over exactly those bytes. Whatever happens to
// the user's file afterwards, the bytes held here and the copy on disk are
// the ones that were checked. The destructor removes the copy and its
// folder.
class CopiaVerificada {
 public:
  enum class Resultado { Lista, Ilegible, FirmaInvalida, CarpetaFallida };

  static constexpr size_t kTamanoMaximo = size_t(1) << 31;

  CopiaVerificada() = default;
  CopiaVerificada(const CopiaVerificada&) = delete;
  CopiaVerificada& operator=(const CopiaVerificada&) = delete;
  ~CopiaVerificada();

  // firma: crypto_sign_BYTES; clave: crypto_sign_PUBLICKEYBYTES;
  // carpetaBase: the folder the private folder is made in.
  Resultado Preparar(const std::string& ruta, const unsigned char* firma, const unsigned char* clave,
                     const std::string& carpetaBase);

  const std::vector<unsigned char>& Datos() const { return datos_; }
  const std::string& RutaCopia() const { return copia_; }
  const std::string& Carpeta() const { return carpeta_; }

 private:
  void limpiar();

  std::vector<unsigned char> datos_;
  std::string carpeta_;
  std::string copia_;
};
