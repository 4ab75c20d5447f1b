#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class clsDB;
class clsRecordset;

// The economic-event classification of one document: a type and a subtype
// of the catalogue, the description its window shows and the write of both
// codes into the document's row. The window binds its label through
// AlCambiarDescripcion and shows the picker itself (frmClasificacion).
class clsClasificacionContable {
 public:
  // The rows a classification is written into: each by its typed key.
  enum class Tabla { Compras };

  explicit clsClasificacionContable(clsDB& db);

  // The picker may not be cancelled (a document just saved must be
  // classified).
  bool FormularioNoCancelar = false;
  // Whether the window shows the classification's controls.
  bool Visible() const { return visible_; }
  void Visible(bool v);
  // Told the new description after every change (the bound label), and
  // the visibility when it changes (the bound frame).
  std::function<void(const QString&)> AlCambiarDescripcion;
  std::function<void(bool)> AlCambiarVisible;

  const QString& CampoTipo() const { return tipo_; }
  const QString& CampoSubTipo() const { return subtipo_; }
  const QString& Descripcion() const { return descripcion_; }
  // True unless both codes are set.
  bool Vacio() const { return tipo_.isEmpty() || subtipo_.isEmpty(); }

  // The two codes of the record set's row (Null as empty).
  void LeerDesdeRS(const clsRecordset& rs, const QString& CampoTipo, const QString& CampoSubTipo);
  void EstablecerTipoSubTipo(const QString& vTipo, const QString& vSubtipo);
  void Limpiar();
  // Reads the description again (the catalogue may have changed).
  void Refrescar();

  // Writes both codes (empty ones as NULL) into the row of `tabla` with key
  // `id`; false, with Motivo(), when the statement fails or finds no row.
  bool ActualizarTabla(Tabla tabla, qint32 id);
  const QString& Motivo() const { return motivo_; }

  static QString TextoNoEspecificado() { return QStringLiteral("(No especificado)"); }
  static QString TextoNoEncontrado() { return QStringLiteral("(No encontrado)"); }

 private:
  clsDB& db_;
  QString tipo_;
  QString subtipo_;
  QString descripcion_ = TextoNoEspecificado();
  bool visible_ = false;
  QString motivo_;
};
