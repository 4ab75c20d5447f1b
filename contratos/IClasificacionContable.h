#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QWidget;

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

  // The accounting part's own picker, once it installs one: the pair the
  // user chose among the types of `codigos` (the current one preselected),
  // or nothing when the user cancelled or nothing can be offered. Without
  // it (TieneSelector false) the caller shows its own chooser.
  virtual bool TieneSelector() const { return false; }
  virtual std::optional<std::pair<QString, QString>> Elegir(QWidget* dueno, const QStringList& codigos,
                                                            bool noCancelar, const QString& tipo,
                                                            const QString& subtipo);

  // "La clasificación contable no está disponible en esta instalación."
  static QString TextoNoDisponible();
};
