/*
 * Lists sessions with their dates written in the application's date mask. Establecer replaces the
 * rows inside a model reset, and Vaciar goes the same way with an empty list. ClaveDe builds the
 * row key both for data and for FilaDe, so a key read from a row finds its point again while that
 * point is listed.
 */
#include "servidorweb/ui/ModeloSesionesVWEB.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"

namespace {
// An invalid date gives an empty text. The fixed mask serves when there is no current application,
// no Zel object or an empty default mask; otherwise sDefaultMascaraFecha replaces it.
QString fechaHora(const QDateTime& f) {
  if (!f.isValid()) return {};
  QString mascara = QStringLiteral("dd-mmm-yy Hh:Nn");
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFecha.isEmpty()) mascara = z->sDefaultMascaraFecha;
  return FormatoValores::formatear(f, mascara);
}
}  // namespace

void ModeloSesionesVWEB::Establecer(const QList<ConexionesVWEB::Sesion>& filas) {
  beginResetModel();
  filas_ = filas;
  endResetModel();
}

// Expects the prefixed key: "_P1" finds point "P1", while "P1" alone gives -1.
int ModeloSesionesVWEB::FilaDe(const QString& clave) const {
  for (int i = 0; i < filas_.size(); ++i)
    if (ClaveDe(filas_[i].idPunto) == clave) return i;
  return -1;
}

int ModeloSesionesVWEB::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloSesionesVWEB::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

QVariant ModeloSesionesVWEB::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= filas_.size()) return {};
  const ConexionesVWEB::Sesion& s = filas_[index.row()];
  // Answered before the column is looked at, so a cell in any column yields the key of its row.
  if (role == kRolClave) return ClaveDe(s.idPunto);
  if (role == Qt::TextAlignmentRole && index.column() == TotalConexiones)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Punto: return s.idPunto;
    case Creado: return fechaHora(s.creado);
    // Left empty for a session that does not expire.
    case Expira: return fechaHora(s.expira);
    case UltimaConexion: return fechaHora(s.ultimoToque);
    case TotalConexiones: return QString::number(s.conexiones);
    default: return {};
  }
}

QVariant ModeloSesionesVWEB::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const titulos[kColumnas] = {"Punto", "Creado", "Expira", "Ult. Conexión", "Total Conexiones"};
  return section >= 0 && section < kColumnas ? QString::fromUtf8(titulos[section]) : QVariant();
}
