#pragma once
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "typeConfiguracionReporte.h"

// The stored print configurations of the reports, in the order the options
// window lists them and the configuration file is written. Keys compare
// without regard to case. Every entry is a copy: changing a record after
// registering it changes nothing stored, and what is read is a copy too.
class ColeccionConfiguraciones {
 public:
  // Stores a copy under its Clave. Without sustituir it goes last and a key
  // already there leaves everything as it was (false); with sustituir the
  // old entry of that key goes and the copy goes first.
  bool Registrar(const typeConfiguracionReporte& nuevo, bool sustituir = false);
  // A copy of the entry of that key; nothing when there is none.
  std::optional<typeConfiguracionReporte> Buscar(const QString& clave) const;
  bool Contiene(const QString& clave) const;
  // False when there was no such entry.
  bool Quitar(const QString& clave);
  void Vaciar();

  qsizetype Cantidad() const { return entradas_.size(); }
  bool Vacia() const { return entradas_.isEmpty(); }
  // Copies, first to last.
  QList<typeConfiguracionReporte> Entradas() const { return entradas_; }
  QStringList Claves() const;

 private:
  qsizetype Indice(const QString& clave) const;
  QList<typeConfiguracionReporte> entradas_;
};
