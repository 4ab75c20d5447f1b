#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "IClasificacionContable.h"

class clsDB;
class clsRecordset;

// The economic-event catalogue: types and their subtypes, each subtype with
// its use count that orders the pickers (most used first, then by
// description from Z to A). Every statement binds its values. Picking a
// subtype raises its count by one in a single statement, up to one
// thousand million; a subtype added by a user gets a drawn id "_" and eight
// digits, inserted only where the id and the text are both new, so two
// workstations adding at once never overwrite each other.
class CatalogoHechoEconomico : public IClasificacionContable {
 public:
  static constexpr qint32 kTopeMRU = 1000000000;
  // How often a new subtype's id is drawn again when the drawn one exists.
  static constexpr int kIntentosId = 20;

  struct InfoTipo {
    QString id;
    QString texto;  // Descripcion, and " (" Aclaratoria ")" when it has one
    bool PermiteAdicionesUsuario = false;
  };
  struct InfoSubTipo {
    QString id;
    QString texto;
  };

  // The database of each call (the application's, or a test's); null: the
  // catalogue can't be read.
  explicit CatalogoHechoEconomico(std::function<clsDB*()> base);
  explicit CatalogoHechoEconomico(clsDB& db);

  // A type of the catalogue; nothing when it is missing or can't be read.
  std::optional<InfoTipo> Tipo(const QString& idTipo) const;
  // Its subtypes in picking order; nothing when they can't be read.
  std::optional<QList<InfoSubTipo>> SubTiposOrdenados(const QString& idTipo) const;
  // The descriptions of a pair, type and subtype; nothing when the pair is
  // missing or can't be read.
  std::optional<std::pair<QString, QString>> Descripciones(const QString& idTipo, const QString& idSubTipo) const;
  // One more use of the subtype (not past kTopeMRU).
  bool ElevarUso(const QString& idTipo, const QString& idSubTipo);
  // Adds the subtype of that text to a type that allows it, or finds the
  // one of the same text (letter case ignored) that is there already; its id
  // comes back in idSubTipo. False with Motivo() when it could not.
  bool AgregarSubTipo(const QString& idTipo, const QString& texto, QString& idSubTipo);
  const QString& Motivo() const { return motivo_; }

  // A drawn id for a new subtype: "_" and eight digits.
  static QString NuevoIdSubTipo();
  // How a type or subtype shows: its description, and its note in brackets.
  static QString TextoVisible(const QString& descripcion, const QString& aclaratoria);

  // The accounting seam of the purchase window.
  bool Disponible() const override;
  QList<IClasificacionContable::Tipo> Tipos(const QStringList& codigos) const override;
  QList<IClasificacionContable::SubTipo> SubTipos(const QString& tipo) const override;
  // The two descriptions on two lines; the codes when the pair is missing.
  QString Etiqueta(const QString& tipo, const QString& subtipo) const override;

  // The subtypes' id generator, replaceable by the tests.
  std::function<QString()> GenerarId = &CatalogoHechoEconomico::NuevoIdSubTipo;

 protected:
  clsDB* BaseDatos() const { return base_ ? base_() : nullptr; }

 private:
  // A row of either table as it is stored.
  struct FilaCatalogo {
    QString id;
    QString descripcion;
    QString aclaratoria;
    bool PermiteAdicionesUsuario = false;
  };
  clsDB* db() const { return BaseDatos(); }
  // Every read of the catalogue: forward only, quiet, the failure kept in
  // Motivo(); false without a database.
  bool leer(clsRecordset& rs, const QString& sql, const QVariantList& valores) const;
  std::optional<FilaCatalogo> tipo(const QString& idTipo) const;
  // The type's subtypes in picking order.
  std::optional<QList<FilaCatalogo>> subtipos(const QString& idTipo) const;
  std::optional<QString> idPorTexto(const QString& idTipo, const QString& texto) const;

  std::function<clsDB*()> base_;
  mutable QString motivo_;
};
