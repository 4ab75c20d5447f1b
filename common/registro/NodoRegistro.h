#pragma once
#include "ZelVuzazirExport.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

#include "registro/ValorRegistro.h"

// One key of a registry root: its sub-keys and its values. Names keep the
// case they were created with and are looked up without regard to case;
// sub-keys are kept in alphabetical order, values in the order they were
// first written, as the platform's registry enumerates them.
class ZEL_VUZAZIR_EXPORT NodoRegistro {
 public:
  struct Valor {
    QString nombre;
    ValorRegistro valor;
  };

  NodoRegistro() = default;
  explicit NodoRegistro(QString nombre) : nombre_(std::move(nombre)) {}

  const QString& nombre() const { return nombre_; }
  const std::vector<NodoRegistro>& claves() const { return claves_; }
  const std::vector<Valor>& valores() const { return valores_; }

  // The key at the path below this one (an empty path is this key), or null.
  const NodoRegistro* buscar(const QStringList& partes) const;
  NodoRegistro* buscar(const QStringList& partes);
  // The key at the path, creating the missing levels.
  NodoRegistro& crear(const QStringList& partes);
  // Removes the direct sub-key; false when there is none of that name.
  bool quitarClave(const QString& nombre);

  const ValorRegistro* valor(const QString& nombre) const;
  void ponerValor(const QString& nombre, const ValorRegistro& v);
  bool quitarValor(const QString& nombre);

  QJsonObject aJson() const;
  // False (with the reason) when the object is not a key as aJson writes it.
  static bool desdeJson(const QJsonObject& o, NodoRegistro& nodo, QString& error);

 private:
  NodoRegistro* hijo(const QString& nombre);
  const NodoRegistro* hijo(const QString& nombre) const;
  NodoRegistro& hijoNuevo(const QString& nombre);

  QString nombre_;
  std::vector<NodoRegistro> claves_;
  std::vector<Valor> valores_;
};
