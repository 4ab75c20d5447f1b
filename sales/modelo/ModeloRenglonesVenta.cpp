/*
 * Presents the lines of a sale to a Qt view as a read-only table, in one of two styles that differ
 * in texts, masks and colours. The sale is held by reference, so it must outlive the model.
 * Nothing here watches the sale: after changing it, the caller uses Repintar, AgregarUltimo or
 * RefrescarRenglon, which bring the row count in filas_ up to date and notify the view. Model rows
 * count from 0 and sale lines from 1, so each crossing between them adds or takes one.
 */
#include "modelo/ModeloRenglonesVenta.h"

#include "RegistroServicios.h"
#include "formato/FormatoValores.h"
#include "lineas/clsRenglonFactura.h"
#include "servicios/IEditorRenglonServicio.h"
#include "texto/FuncionesTexto.h"

namespace {
const QString kMascaraPredeterminada = QStringLiteral("#,##0.00");
}

ModeloRenglonesVenta::ModeloRenglonesVenta(const clsRenglonFactura& lineas, Estilo estilo, QObject* parent)
    : QAbstractTableModel(parent), lineas_(lineas), estilo_(estilo), filas_(lineas.Renglones()) {}

// Only the installed fallback is cached here. The sale's own object is asked for at each call, so
// it takes over as soon as it exists. The reference does not keep that object alive: use it at
// once and do not store it.
IEditorRenglonServicio& ModeloRenglonesVenta::Servicios() const {
  if (servicios_) return *servicios_;
  // The sale's own service lines once it has them (the sale makes them
  // with its first service line), else those installed.
  if (const std::shared_ptr<IEditorRenglonServicio> propios = lineas_.EditorServicios()) return *propios;
  if (!instalados_) instalados_ = RegistroServicios::obtener<IEditorRenglonServicio>();
  return *instalados_;
}

// The count is the one last announced to the view, not the sale's current one; Qt needs the two
// steps apart to insert or reset rows properly. A valid parent has no children, as this is a flat
// table.
int ModeloRenglonesVenta::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : filas_; }

int ModeloRenglonesVenta::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : NumeroColumnas;
}

// The first match wins, so the order is the priority: a removed line that is also protected shows
// as removed, and a stock error hides protection.
ModeloRenglonesVenta::Estado ModeloRenglonesVenta::EstadoDe(const LineaVenta& l, bool sinExistencia) {
  if (l.Quitado) return Quitado;
  if (sinExistencia) return SinExistencia;
  if (l.RenglonProtegido) return Protegido;
  if (l.SoloLectura) return SoloLectura;
  return Normal;
}

QColor ModeloRenglonesVenta::ColorTexto(Estado e) {
  switch (e) {
    case Quitado: return QColor(255, 0, 0);
    case SinExistencia: return QColor(255, 128, 0);
    case Protegido: return QColor(0, 0, 255);
    case SoloLectura: return QColor(0, 255, 0);
    case Normal: break;
  }
  // Normal gives an invalid colour; data() does not ask for one in that state.
  return {};
}

QColor ModeloRenglonesVenta::ColorFondo(Estado e) {
  switch (e) {
    case Quitado: return QColor(255, 210, 210);
    case SinExistencia: return QColor(255, 230, 200);
    case Protegido: return QColor(210, 210, 255);
    case SoloLectura: return QColor(210, 255, 210);
    case Normal: break;
  }
  return {};
}

// Measures exist only in area mode and are shown as whole numbers: 1200 and 800 give "1200x800
// mm".
QString ModeloRenglonesVenta::TextoMedidas(const DatosModoCantidad& m) {
  if (m.UtilizaBalanzaVenta != DatosModoCantidad::kModoArea) return {};
  return QString::number(m.ModoCantX1.aEntero64()) + QStringLiteral("x") + QString::number(m.ModoCantY2.aEntero64()) +
         QStringLiteral(" mm");
}

QString ModeloRenglonesVenta::DescripcionRenglon(const LineaVenta& l) {
  // A personal description stands alone; otherwise the pattern's text follows the item's.
  QString d = l.TieneDescripcionPersonal ? l.Descripcion : l.Descripcion + QStringLiteral(" ") + l.DescripcionPatron;
  d = FuncionesTexto::UnaLinea(d, QStringLiteral("."));
  const QString medidas = TextoMedidas(l.ModoCant);
  if (!medidas.isEmpty()) d = QStringLiteral("(") + medidas + QStringLiteral(") ") + d;
  return d;
}

Monto ModeloRenglonesVenta::PrecioUnitarioLocal(const LineaVenta& l, bool sumarImpuesto) {
  if (l.Exento || !sumarImpuesto) return l.PrecioUnitario;
  // The rate is a fraction: a price of 100 at 0.16 shows 116. The discount is not taken off here,
  // unlike in ImporteLocal.
  return l.PrecioUnitario * (Monto(1) + l.AlicuotaImpuesto);
}

Monto ModeloRenglonesVenta::ImporteLocal(const LineaVenta& l, bool sumarImpuesto) {
  // The discount comes off before tax: 200 less 20 is 180, which at 0.16 shows 208.80.
  const Monto neto = l.PrecioTotalNeto - l.DescuentoTotalNeto;
  if (l.Exento || !sumarImpuesto) return neto;
  return neto * (Monto(1) + l.AlicuotaImpuesto);
}

QString ModeloRenglonesVenta::DescripcionReporte(const LineaVenta& l) const {
  QString d = l.Descripcion;
  // Each variant takes its own line, while component options continue the current one, and
  // components without an option are left out.
  for (const QString& v : l.Variante.Lista) d += QStringLiteral("\r\n") + v;
  for (const ComponenteCompuesto& c : l.Componentes)
    if (!c.Opcion.isEmpty()) d += QStringLiteral(" ") + c.Cant.toString() + QStringLiteral(" ") + c.Opcion;
  if (l.IndiceServicio > 0) {
    // A posted line already carries its service's text in its own, as it
    // is stored: it is not told twice.
    const QString guardado = Servicios().TextoGuardadoRenglonVenta(l.IndiceServicio);
    // Both conditions count: an ending that matches by chance in a description not marked as
    // personal does not suppress the service's text.
    const bool yaLoDice = l.TieneDescripcionPersonal && !guardado.isEmpty() && l.Descripcion.endsWith(guardado);
    const QString s = yaLoDice ? QString() : Servicios().DescripcionRenglonVenta(l.IndiceServicio);
    // The service's text brings its own line breaks.
    if (!s.isEmpty()) d += (s.startsWith(QLatin1Char('\r')) || s.startsWith(QLatin1Char('\n')) ? QString()
                                                                                             : QStringLiteral("\r\n")) +
                          s;
  } else if (l.InfoCuota.idOrden > 0 && !l.InfoCuota.Linea.Personal.isEmpty()) {
    // A line that bills a saved order names its staff as the till's own
    // service lines do; a visit of the sale's own, realised, already says
    // them in its stored text and makes the order it now points at.
    const QString por = QStringLiteral("\r\nPor: ") + l.InfoCuota.Linea.Personal;
    if (!(l.TieneDescripcionPersonal && l.Descripcion.endsWith(por))) d += por;
  }
  // The quantity goes in last so that it stands before the whole text, after the checks on how the
  // description ends.
  if (lineas_.EsBotonera()) d = l.Cant.toString() + QStringLiteral(" ") + d;
  return d;
}

QString ModeloRenglonesVenta::Texto(const LineaVenta& l, int columna) const {
  const bool sumar = lineas_.SumarImpuestoAImporte();
  // The report always shows local amounts with the fixed mask; the sale's currency mode and masks
  // matter only to the list below.
  if (estilo_ == Estilo::Reporte) {
    switch (columna) {
      case ColItem: return l.idItem;
      case ColDescripcion: return DescripcionReporte(l);
      case ColDeposito: return l.idDeposito;
      case ColCantidad: return FormatoValores::formatear(l.Cant, kMascaraPredeterminada);
      // The report leaves the unit "DEF" blank; the list shows it as it is.
      case ColUnidad: return l.idUnidad == QStringLiteral("DEF") ? QString() : l.idUnidad;
      case ColLista: return l.idLista;
      case ColPrecioUnitario: return FormatoValores::formatear(PrecioUnitarioLocal(l, sumar), kMascaraPredeterminada);
      case ColImporte: return FormatoValores::formatear(ImporteLocal(l, sumar), kMascaraPredeterminada);
      case ColPorcentajeDescuento: {
        const Monto p = l.PorcentajeDescuento();
        return p.esCero() ? QString() : FormatoValores::formatear(p, kMascaraPredeterminada);
      }
      default: return {};
    }
  }
  const QString mascara = lineas_.FormatoMoneda.isEmpty() ? kMascaraPredeterminada : lineas_.FormatoMoneda;
  // An empty foreign mask falls back to the local one, which itself falls back to the default.
  const QString mascaraExt = lineas_.FormatoMonedaExt.isEmpty() ? mascara : lineas_.FormatoMonedaExt;
  switch (columna) {
    case ColItem: return l.idItem;
    case ColDescripcion: return DescripcionRenglon(l);
    case ColCantidad: return l.Cant.toString();
    case ColUnidad: return l.idUnidad;
    case ColPrecioUnitario:
      // Mode 0 shows local amounts and mode 1 the stored foreign ones, which take no added tax
      // whatever the setting. Any other mode leaves the cell blank.
      if (lineas_.ModoMoneda() == 0) return FormatoValores::formatear(PrecioUnitarioLocal(l, sumar), mascara);
      if (lineas_.ModoMoneda() == 1) return FormatoValores::formatear(l.Ext_PrecioUnitario, mascaraExt);
      return {};
    case ColImporte:
      if (lineas_.ModoMoneda() == 0) return FormatoValores::formatear(ImporteLocal(l, sumar), mascara);
      if (lineas_.ModoMoneda() == 1) return FormatoValores::formatear(l.Ext_PrecioTotalNeto, mascaraExt);
      return {};
    case ColPorcentajeDescuento: {
      const Monto p = l.PorcentajeDescuento();
      return p.esCero() ? QString() : p.toString();
    }
    default: return {};  // the list shows no warehouse nor price list
  }
}

QVariant ModeloRenglonesVenta::data(const QModelIndex& index, int role) const {
  // Both limits are needed: if lines were removed and the view not yet told, filas_ still admits
  // rows whose line is gone.
  if (!index.isValid() || index.row() >= filas_ || index.row() >= lineas_.Renglones()) return {};
  const LineaVenta& l = lineas_.Linea(index.row() + 1);
  const Estado estado = EstadoDe(l, lineas_.ErrorRenglonCantidad == index.row() + 1);
  switch (role) {
    case Qt::DisplayRole: return Texto(l, index.column());
    case Qt::TextAlignmentRole: {
      const int c = index.column();
      const bool numero = c == ColCantidad || c == ColPrecioUnitario || c == ColImporte || c == ColPorcentajeDescuento;
      return QVariant::fromValue(Qt::Alignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    // The list marks a state by text colour and the report by background. An empty value leaves
    // the view its own colours.
    case Qt::ForegroundRole:
      if (estilo_ == Estilo::Lista && estado != Normal) return ColorTexto(estado);
      return {};
    case Qt::BackgroundRole:
      if (estilo_ == Estilo::Reporte && estado != Normal) return ColorFondo(estado);
      return {};
    // The state is given in both styles, whatever colour role the style uses.
    case EstadoRole: return static_cast<int>(estado);
    default: return {};
  }
}

QVariant ModeloRenglonesVenta::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Titles are found by column number, so a new or moved column needs its title at the same
  // position.
  static const char* const kTitulos[NumeroColumnas] = {"Código", "Descripción", "Depósito", "Cantidad", "Unidad",
                                                        "Lista", "P. Unit.", "Importe", "% Desc."};
  if (section < 0 || section >= NumeroColumnas) return {};
  return QString::fromUtf8(kTitulos[section]);
}

QModelIndex ModeloRenglonesVenta::Repintar() {
  beginResetModel();
  // The count must change between the begin and end calls. A reset makes the view drop its
  // selection, so the last row is returned for the caller to use, or an invalid index when there
  // are no lines.
  filas_ = lineas_.Renglones();
  endResetModel();
  return filas_ > 0 ? index(filas_ - 1, 0) : QModelIndex();
}

// Assumes new lines were added at the end: with 3 rows known and 5 lines now, rows 3 to 4 are
// inserted. Fewer lines than known force a full reset. An equal count, as after a merge, signals
// nothing, so changed cells need RefrescarRenglon.
QModelIndex ModeloRenglonesVenta::AgregarUltimo() {
  const int total = lineas_.Renglones();
  if (total < filas_) return Repintar();
  if (total > filas_) {
    beginInsertRows(QModelIndex(), filas_, total - 1);
    filas_ = total;
    endInsertRows();
  }
  return filas_ > 0 ? index(filas_ - 1, 0) : QModelIndex();
}

QModelIndex ModeloRenglonesVenta::RefrescarRenglon(qint32 id) {
  // An id outside either count means that view and sale are out of step, so everything is read
  // again and the last row is returned instead.
  if (id < 1 || id > filas_ || id > lineas_.Renglones()) return Repintar();
  emit dataChanged(index(id - 1, 0), index(id - 1, NumeroColumnas - 1));
  return index(id - 1, 0);
}
