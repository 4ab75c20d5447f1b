#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The economic-event codes (a type and its subtypes) that documents are
// classified with for the accounting pre-entries. The accounting part
// installs its catalogue; until then there are no codes to choose from and
// the choosers say the classification is not available, while the codes a
// rule sets without asking are still written.
class IClasificacionContable {
 public:
  struct Tipo {
    QString codigo;
    QString descripcion;
  };
  struct SubTipo {
    QString tipo;
    QString codigo;
    QString descripcion;
  };

  virtual ~IClasificacionContable() = default;

  // The catalogue can be read.
  virtual bool Disponible() const { return false; }
  // The types among `codigos` that the catalogue holds, in that order.
  virtual QList<Tipo> Tipos(const QStringList& codigos) const;
  // The subtypes of a type.
  virtual QList<SubTipo> SubTipos(const QString& tipo) const;
  // What a classification's label shows: the descriptions when the
  // catalogue has them, else the codes; empty when there is no type.
  virtual QString Etiqueta(const QString& tipo, const QString& subtipo) const;

  // "La clasificación contable no está disponible en esta instalación."
  static QString TextoNoDisponible();
};
