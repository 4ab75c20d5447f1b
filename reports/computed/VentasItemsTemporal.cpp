#include "VentasItemsTemporal.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "DesgloseTallaPatron.h"
#include "EscrituraEnBloques.h"
#include "RenglonesVentaTemporal.h"
#include "RepartoRenglonesVenta.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsReporteTemporal.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/OpcionesListadoVentas.h"
#include "engine/AyudasDialogosReporte.h"
#include "numeros/Monto.h"

namespace {

using Tabla = clsReporteTemporal::TablaTemporal;
using Tipo = ConsultaVentasItems::TipoVentas;

const QString kSaltoLinea = QStringLiteral("\r\n");

// One result row of the summing query.
struct Suma {
  QString idItem;
  QString idUnidad;
  QVariant idLista;
  QString idPatron;
  QVariant idUsuario;
  QVariant categoria;
  qint64 signo = 1;
  Monto cantidad, precio, costo, importe, descuentos, impuesto;
  DesgloseTallaPatron::Sumas tallas{};
};

// What a row of the sums and a line it sums have in common: the columns the
// sums group by, codes without regard to case as the server compares them.
QString clave(const QVariant& item, const QVariant& unidad, const QVariant& lista, const QVariant& patron,
              qint64 signo, const Monto& precio, const QVariant& usuario, const QVariant& categoria) {
  const auto texto = [](const QVariant& v) {
    return v.isNull() ? QStringLiteral("\x01") : clsRecordset::TextoDe(v).toUpper();
  };
  return texto(item) + u'|' + texto(unidad) + u'|' + texto(lista) + u'|' + clsRecordset::TextoDe(patron).toUpper() +
         u'|' + QString::number(signo) + u'|' + precio.toString() + u'|' + texto(usuario) + u'|' + texto(categoria);
}
QString clave(const Suma& s) {
  return clave(s.idItem, s.idUnidad, s.idLista, s.idPatron, s.signo, s.precio, s.idUsuario, s.categoria);
}

QVariant textoONulo(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(clsRecordset::TextoDe(v)); }

bool leerSumas(clsDB& db, const QString& sql, bool enDiezmilesimas, bool conCategoria, std::vector<Suma>& sumas) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  const int item = rs.IndiceCampo(QStringLiteral("idItem"));
  const int unidad = rs.IndiceCampo(QStringLiteral("idUnidad"));
  const int lista = rs.IndiceCampo(QStringLiteral("idLista"));
  const int patron = rs.IndiceCampo(QStringLiteral("idPatron"));
  const int usuario = rs.IndiceCampo(QStringLiteral("cpovUSUARIO"));
  const int precio = rs.IndiceCampo(QStringLiteral("PrecioUnit"));
  const int signo = rs.IndiceCampo(QStringLiteral("Negativo"));
  const int categoria = conCategoria ? rs.IndiceCampo(QStringLiteral("cRenglon")) : -1;
  const int montos[] = {
      rs.IndiceCampo(QStringLiteral("SumaCantidad")), rs.IndiceCampo(QStringLiteral("SumaCosto")),
      rs.IndiceCampo(QStringLiteral("SumaImporte")),  rs.IndiceCampo(QStringLiteral("SumaDescuentos")),
      rs.IndiceCampo(QStringLiteral("SumaImpuesto")),
  };
  int tallas[DesgloseTallaPatron::kTallas];
  for (int n = 0; n < DesgloseTallaPatron::kTallas; ++n)
    tallas[n] = rs.IndiceCampo(QStringLiteral("SC") + DesgloseTallaPatron::Sufijo(n + 1));
  auto monto = [&](int i) {
    const QVariant v = rs.Valor(i);
    return enDiezmilesimas ? Monto::desdeDiezmilesimas(clsRecordset::LargoDe(v)) : clsRecordset::MontoDe(v);
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    Suma s;
    s.idItem = clsRecordset::TextoDe(rs.Valor(item));
    s.idUnidad = clsRecordset::TextoDe(rs.Valor(unidad));
    s.idLista = textoONulo(rs.Valor(lista));
    s.idPatron = clsRecordset::TextoDe(rs.Valor(patron));
    s.idUsuario = textoONulo(rs.Valor(usuario));
    if (categoria >= 0) s.categoria = textoONulo(rs.Valor(categoria));
    s.precio = clsRecordset::MontoDe(rs.Valor(precio));
    s.signo = clsRecordset::LargoDe(rs.Valor(signo));
    s.cantidad = monto(montos[0]);
    s.costo = monto(montos[1]);
    s.importe = monto(montos[2]);
    s.descuentos = monto(montos[3]);
    s.impuesto = monto(montos[4]);
    for (int n = 0; n < DesgloseTallaPatron::kTallas; ++n) s.tallas[n] = clsRecordset::LargoDe(rs.Valor(tallas[n]));
    sumas.push_back(std::move(s));
  }
  return true;
}

// The money of the sums from each sale's figures: every standing line of
// the sales of the listing is read, each sale's discount and taxes are
// spread over its lines (RepartoRenglonesVenta, as the reports built from
// sale lines spread them), and each row of the sums adds the figures of
// the lines it sums. False when the lines or the tax rows cannot be read.
bool sumarDinero(clsDB& db, const ConsultaVentasItems& consulta, std::vector<Suma>& sumas) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // A line the sums take, under the row it goes to.
  struct Uso {
    qint32 venta;
    size_t renglon;
    QString clave;
  };
  std::vector<qint32> orden;
  QHash<qint32, RepartoRenglonesVenta::Documento> documentos;
  std::vector<Uso> usos;
  {
    clsRecordset rs;
    if (!db.AbrirRs(rs, consulta.SQLRenglones(s), {.soloAvance = true})) return false;
    const int categoria = consulta.AgruparCategoria ? rs.IndiceCampo(QStringLiteral("cRenglon")) : -1;
    qint32 ultimo = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      RepartoRenglonesVenta::Documento& d = RenglonesVentaTemporal::DocumentoDe(rs, documentos, orden);
      // A line with several pattern rows comes once a row: it counts once
      // in its sale, and once a row in the sums, as the sums join it.
      const RepartoRenglonesVenta::Renglon r = RenglonesVentaTemporal::RenglonDe(rs);
      if (r.id != ultimo || d.renglones.empty()) {
        d.renglones.push_back(r);
        ultimo = r.id;
      }
      if (clsRecordset::LargoDe(rs.Valor(6)) != 1) continue;
      usos.push_back({clsRecordset::EnteroDe(rs.Valor(0)), d.renglones.size() - 1,
                      clave(rs.Valor(7), rs.Valor(8), textoONulo(rs.Valor(9)), rs.Valor(10),
                            clsRecordset::LargoDe(rs.Valor(11)), clsRecordset::MontoDe(rs.Valor(12)),
                            textoONulo(rs.Valor(13)), categoria >= 0 ? textoONulo(rs.Valor(categoria)) : QVariant())});
    }
  }
  if (!RenglonesVentaTemporal(db).LeerImpuestos(QStringLiteral("Ventas"), consulta.CondicionDocumentos(s), {},
                                                documentos))
    return false;
  const int decimales = RenglonesVentaTemporal::Decimales();
  QHash<qint32, std::vector<RepartoRenglonesVenta::Figuras>> figuras;
  figuras.reserve(static_cast<qsizetype>(orden.size()));
  for (const qint32 venta : orden) figuras.insert(venta, RepartoRenglonesVenta::Repartir(documentos[venta], decimales));
  struct Dinero {
    Monto importe, descuentos, impuesto;
  };
  QHash<QString, Dinero> dinero;
  for (const Uso& u : usos) {
    const RepartoRenglonesVenta::Figuras& f = figuras[u.venta][u.renglon];
    Dinero& d = dinero[u.clave];
    d.importe += f.importe;
    d.descuentos += f.descuentos;
    d.impuesto += f.impuesto;
  }
  for (Suma& x : sumas) {
    const auto it = dinero.constFind(clave(x));
    if (it == dinero.constEnd()) continue;
    x.importe = it->importe;
    x.descuentos = it->descuentos;
    x.impuesto = it->impuesto;
  }
  return true;
}

// The patterns the rows name, read once each; a pattern that no longer
// exists gives an empty breakdown. False when one cannot be read.
bool leerPatrones(clsDB& db, const std::vector<Suma>& sumas,
                  QHash<QString, std::optional<DesgloseTallaPatron::Patron>>& patrones) {
  for (const Suma& s : sumas) {
    if (s.idPatron.isEmpty() || patrones.contains(s.idPatron)) continue;
    clsRecordset rs;
    if (!db.AbrirRsParam(rs, QStringLiteral("SELECT * FROM CantidadesPatrones WHERE idPatron = ?"), {s.idPatron},
                         {.soloAvance = true}))
      return false;
    if (rs.Eof()) {
      patrones.insert(s.idPatron, std::nullopt);
      continue;
    }
    DesgloseTallaPatron::Patron p;
    p.Titulo = rs.Texto(QStringLiteral("Titulo"));
    for (int n = 0; n < DesgloseTallaPatron::kTallas; ++n)
      p.Tallas[n] = rs.Texto(QStringLiteral("T") + DesgloseTallaPatron::Sufijo(n + 1));
    patrones.insert(s.idPatron, p);
  }
  return true;
}

constexpr int kColumnas = 16;
// Rows a statement: the drivers take longer to prepare a statement the more
// placeholders it holds, more than the round trips of small blocks cost.
constexpr int kFilasPorSentencia = 20;

// The values of one table row in the order of the insert's columns.
void agregarFila(QVariantList& valores, const QString& id, const Suma& s, bool conCategoria,
                 const QHash<QString, std::optional<DesgloseTallaPatron::Patron>>& patrones) {
  const Monto neto = s.importe - s.descuentos;
  const Monto general = neto + s.impuesto;
  QVariant patron, desglose;
  if (!s.idPatron.isEmpty()) {
    patron = s.idPatron;
    const std::optional<DesgloseTallaPatron::Patron>& p = patrones.value(s.idPatron);
    desglose = p ? DesgloseTallaPatron::Texto(*p, s.tallas) : QStringLiteral("");
  }
  valores << id << s.idItem << s.idUnidad << s.idLista << QVariant::fromValue(s.cantidad)
          << QVariant::fromValue(s.precio) << QVariant::fromValue(s.costo) << QVariant::fromValue(s.importe)
          << QVariant::fromValue(s.descuentos) << QVariant::fromValue(neto) << QVariant::fromValue(s.impuesto)
          << QVariant::fromValue(general) << (conCategoria ? s.categoria : QVariant()) << patron << desglose
          << s.idUsuario;
}

QString insercion(int filas) {
  QString sql = QStringLiteral(
      "INSERT INTO RptTemporal_CantidadItems (idInstancia, idItem, idUnidad, idLista, Cant, PrecioUnit, TotalCosto, "
      "TotalImporte, TotalDescuentos, TotalNeto, TotalImpuestos, TotalGeneral, CategoriaRenglon, idPatron, "
      "DesgloseTalla, idUsuario) VALUES ");
  QString fila = QStringLiteral("(?");
  for (int c = 1; c < kColumnas; ++c) fila += QStringLiteral(", ?");
  fila += u')';
  for (int i = 0; i < filas; ++i) sql += (i ? QStringLiteral(", ") : QString()) + fila;
  return sql;
}

}  // namespace

VentasItemsTemporal::VentasItemsTemporal(clsReporteTemporal& temporal, clsDB& db, IIntervalos* intervalos)
    : temporal_(temporal), db_(db), intervalos_(intervalos) {}

QString VentasItemsTemporal::rTemp_VentasItems(PeticionVentasItems& p) {
  motivo_.clear();
  // Without the option dialogs no sort is chosen, and nothing is built.
  if (!p.PreguntarOpciones) return {};
  if (!p.Expreso && db_.NivelTransaccion() > 0) {
    motivo_ = QStringLiteral("No se pueden pedir las opciones del reporte mientras hay una transacción abierta.");
    qWarning().noquote() << "ventas por artículo:" << motivo_;
    return {};
  }
  std::unique_ptr<IIntervalos> propios;
  IIntervalos* dialogos = intervalos_;
  if (!dialogos) {
    propios = Servicio<FabricaIntervalos>()->Crear();
    dialogos = propios.get();
  }
  dialogos->ModoReporteExpreso(p.Expreso);

  // The items filter: the warehouse (or group) offered, no order, no stock
  // condition, the four boxes shown as the listing needs them and locked.
  bool reporteLibre = true;
  QString descriptorItems;
  QList<bool> listas, casillas, valoresCasillas;
  QStringList valores;
  dialogos->formQryItems(reporteLibre, descriptorItems, listas, valores, casillas, valoresCasillas, true);
  if (listas.size() < FiltroItems::kNumeroListas) listas = QList<bool>(FiltroItems::kNumeroListas, true);
  listas[FiltroItems::kOrdenar] = false;
  listas[FiltroItems::kDeposito] = true;
  listas[FiltroItems::kExistencia] = false;
  casillas = QList<bool>(FiltroItems::kNumeroCasillas, false);
  valoresCasillas = {true, false, true, false};
  bool esGrupo = false;
  if (!dialogos->formQryItems(reporteLibre, descriptorItems, listas, valores, casillas, valoresCasillas, false, true,
                              &esGrupo))
    return {};

  // The listing options, locked as the caller asks.
  const bool fijarVendedor = !p.Vendedor.isEmpty() || p.ForzarVendedor;
  const bool fijarCategoria = !p.Cliente.isEmpty() || p.BloquearCategoria;
  qint32 agrupacion = p.Agrupacion;
  qint32 ordenar = 0;
  bool categoria = p.AgruparCategoria;
  bool resumen = p.MostrarResumen;
  QString ambiente;
  if (!dialogos->fQryListadoVentas(agrupacion, ordenar, categoria, resumen, fijarVendedor, p.BloquearResumen,
                                   fijarCategoria, ambiente))
    return {};
  if (fijarVendedor) agrupacion = OpcionesListadoVentas::PorVendedor;
  if (fijarCategoria) categoria = false;
  p.Agrupacion = agrupacion;
  p.AgruparCategoria = categoria;
  p.MostrarResumen = resumen;

  ConsultaVentasItems c;
  c.Desde = p.Desde;
  c.Hasta = p.Hasta;
  c.Alcance = p.Alcance;
  c.Vendedor = p.Vendedor;
  c.Ambiente = ambiente;
  c.Cliente = p.Cliente;
  c.ReporteLibre = reporteLibre;
  c.ValoresListas = valores;
  c.EsGrupo = esGrupo;
  c.AgruparVendedor = agrupacion == OpcionesListadoVentas::PorVendedor;
  c.AgruparCategoria = categoria;

  // The kind of sales: every valid one in express mode; otherwise asked,
  // and its answer replaces the caller's descriptor.
  QString descriptor = p.Descriptor;
  qint32 tipo = static_cast<qint32>(Tipo::Todas);
  if (!p.Expreso) {
    QString texto;
    tipo = AyudasDialogosReporte::PromptOpcionesVentas(1, texto);
    descriptor = texto;
  }
  c.Tipo = tipo >= 1 && tipo <= 3 ? static_cast<Tipo>(tipo) : Tipo::Ninguno;
  if (c.Tipo == Tipo::Facturadas) {
    QString condicion;
    bool notasAlFinal = false;
    if (AyudasDialogosReporte::FiltroImpresoraFiscal(p.Desde, p.Hasta, condicion, notasAlFinal, false, p.Expreso))
      c.CondicionFiscal = condicion;
  }
  p.Descriptor = c.Descriptor(descriptor, true, descriptorItems, {});
  if (c.Tipo == Tipo::Ninguno || ordenar < 1) return {};
  p.Orden = ConsultaVentasItems::Orden(ordenar, p.Agrupado, p.Orden);

  // A user bound to fixed warehouses sees only those; when they cannot be
  // read the listing is refused rather than shown whole.
  QString descriptorUsuario, restriccion;
  switch (temporal_.UsuarioTieneDepositoFijo(p.Usuario, p.VendedorAsignado, p.Alcance.CompaniaInventario,
                                             clsReporteTemporal::CampoDeposito::MI, descriptorUsuario, restriccion)) {
    case clsReporteTemporal::RestriccionDeposito::Fallo:
      motivo_ = QStringLiteral("No se pudieron leer los depósitos asignados al usuario; el reporte no se genera.");
      return {};
    case clsReporteTemporal::RestriccionDeposito::Restringida:
      c.RestriccionUsuario = restriccion;
      p.Descriptor += kSaltoLinea + descriptorUsuario;
      break;
    case clsReporteTemporal::RestriccionDeposito::Ninguna:
      break;
  }
  return Llenar(c);
}

QString VentasItemsTemporal::Llenar(const ConsultaVentasItems& consulta) {
  motivo_.clear();
  const QString id = temporal_.NuevoID(Tabla::CantidadItems);
  if (id.isEmpty()) {
    motivo_ = QStringLiteral("No se pudo obtener el identificador de la corrida del reporte.");
    return {};
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  std::vector<Suma> sumas;
  if (!leerSumas(db_, consulta.SQL(s), ConsultaVentasItems::SumasEnDiezmilesimas(s), consulta.AgruparCategoria, sumas))
    return {};
  // Their money as each sale's document spreads its discount and taxes over
  // its lines.
  if (!sumarDinero(db_, consulta, sumas)) return {};
  QHash<QString, std::optional<DesgloseTallaPatron::Patron>> patrones;
  if (!leerPatrones(db_, sumas, patrones)) return {};

  // Every value ready before the transaction begins.
  std::vector<QVariantList> sentencias;
  try {
    for (std::size_t i = 0; i < sumas.size(); i += kFilasPorSentencia) {
      QVariantList valores;
      const std::size_t fin = std::min(sumas.size(), i + kFilasPorSentencia);
      valores.reserve(static_cast<qsizetype>((fin - i) * kColumnas));
      for (std::size_t k = i; k < fin; ++k) agregarFila(valores, id, sumas[k], consulta.AgruparCategoria, patrones);
      sentencias.push_back(std::move(valores));
    }
  } catch (const std::exception&) {
    motivo_ = QStringLiteral("Los totales del reporte exceden el rango de los montos.");
    return {};
  }

  // Registered before its first row: whatever happens next, the rows of
  // this id go when the report object ends.
  temporal_.RegistrarInstancia(id, Tabla::CantidadItems);
  if (!EscrituraEnBloques::Escribir(db_, sentencias, kColumnas, kFilasPorSentencia, insercion)) return {};
  return id;
}
