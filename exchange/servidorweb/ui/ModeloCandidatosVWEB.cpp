/*
 * Presents the candidate connections as a flat, read-only table for a view. Establecer replaces
 * all the rows at once, data turns a candidate into the text of each column, and the candidate's
 * key travels under kRolClave. That key, with FilaDe, is how a row is found again after a reload,
 * since row numbers may change.
 */
#include "servidorweb/ui/ModeloCandidatosVWEB.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"

namespace {
QString fechaCorta(const QDateTime& f) {
  if (!f.isValid()) return {};
  QString mascara = QStringLiteral("dd-mmm-yy");
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFechaCorta.toString().isEmpty()) mascara = z->sDefaultMascaraFechaCorta.toString();
  return FormatoValores::formatear(f, mascara);
}
}  // namespace

// The rows must change between the two reset calls. The reset invalidates the view's indexes and
// selection, so take the selected key beforehand and look it up with FilaDe afterwards.
void ModeloCandidatosVWEB::Establecer(const QList<ConexionesVWEB::Candidato>& filas) {
  beginResetModel();
  filas_ = filas;
  endResetModel();
}

// Gives the first row with that key, or -1 when the candidate is no longer listed.
int ModeloCandidatosVWEB::FilaDe(const ConexionesVWEB::ClaveCandidato& clave) const {
  for (int i = 0; i < filas_.size(); ++i)
    if (filas_[i].clave == clave) return i;
  return -1;
}

// Only the invisible root has rows; answering 0 for a real index keeps the table flat.
int ModeloCandidatosVWEB::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloCandidatosVWEB::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

QVariant ModeloCandidatosVWEB::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= filas_.size()) return {};
  const ConexionesVWEB::Candidato& c = filas_[index.row()];
  // The key is the same from any column. Use it to identify a row, not the shown text, which
  // carries padding spaces in some columns.
  if (role == kRolClave) return QVariant::fromValue(c.clave);
  if (role == Qt::TextAlignmentRole && index.column() == Conex)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Compania: return c.clave.compania;
    case Sucursal: return c.clave.sede;
    case Descripcion: return c.descripcion + u' ';
    case Creado: return fechaCorta(c.creado);
    case UltimaConexion: return fechaCorta(c.ultimaConexion);
    case Conex: return u' ' + QString::number(c.conexiones);
    case Punto: return c.punto + u' ';
    case Version: return c.version;
    default: return {};
  }
}

QVariant ModeloCandidatosVWEB::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The titles must stay in the order of the column constants that data uses, or a heading would
  // stand over another column's values. They hold accented letters, hence the UTF-8 conversion.
  static const char* const titulos[kColumnas] = {"Compañía", "Sucursal", "Descripción", "Creado",
                                                  "Ult. Conexión", "Conex", "Punto", "Versión Velmora"};
  return section >= 0 && section < kColumnas ? QString::fromUtf8(titulos[section]) : QVariant();
}
