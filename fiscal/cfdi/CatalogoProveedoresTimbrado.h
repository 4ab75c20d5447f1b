#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

#include "cfdi/IMotorTimbrado.h"

// The stamping providers the program can talk to, from the data file
// shipped with it (":/cfdi/ProveedoresTimbrado.json"). A provider's number
// is its place in the file, from 1; companies store that number, so an
// entry is never moved or removed, only marked retired.
class CatalogoProveedoresTimbrado {
 public:
  struct Proveedor {
    DatosProveedorTimbrado datos;
    CamposProveedorTimbrado campos;
    QUrl timbrado;
    QUrl cancelacion;
    bool retirado = false;
  };

  // The shipped catalogue (empty when the file is unreadable).
  static CatalogoProveedoresTimbrado Instalado();
  // A catalogue from the text of such a file; nothing when it is not one.
  static std::optional<CatalogoProveedoresTimbrado> Leer(const QByteArray& json);

  qint32 Numero() const { return static_cast<qint32>(proveedores_.size()); }
  // Nothing for a number outside 1..Numero() or a retired entry.
  const Proveedor* PorNumero(qint32 numero) const;

  // Points a provider somewhere else (the tests' stand-in).
  void Redirigir(qint32 numero, const QUrl& timbrado, const QUrl& cancelacion);

 private:
  QList<Proveedor> proveedores_;
};
