#pragma once
#include <QString>
#include <QtGlobal>

#include "TablaAnfitrion.h"

class clsDB;

// The economic-event classification of one document: a type and a subtype
// of the catalogue, and the write of both codes into the document's row.
// The picker (frmClasificacion::MostrarVentana) fills it.
class clsClasificacionContable {
 public:
  // The rows a classification is written into: each by its typed key.
  using Tabla = TablaAnfitrion;

  explicit clsClasificacionContable(clsDB& db);

  // The picker may not be cancelled (a document just saved must be
  // classified).
  bool FormularioNoCancelar = false;

  const QString& CampoTipo() const { return tipo_; }
  const QString& CampoSubTipo() const { return subtipo_; }
  void EstablecerTipoSubTipo(const QString& vTipo, const QString& vSubtipo);

  // Writes both codes (empty ones as NULL) into the row of `tabla` with key
  // `id`; false, with Motivo(), when the statement fails or finds no row.
  bool ActualizarTabla(Tabla tabla, qint32 id);
  const QString& Motivo() const { return motivo_; }

 private:
  clsDB& db_;
  QString tipo_;
  QString subtipo_;
  QString motivo_;
};
