#include "precios/AjustePrecios.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "precios/CalculoPrecio.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosNube.h"
#include "ServiciosPuntosWeb.h"
#include "ServiciosSeguridad.h"

namespace {

const Monto kUno(1);
const QString kSinCapa = QStringLiteral("DEF");

Monto redondeado(Monto x, const Monto& paso) {
  CalculoPrecio::RedondearAMultiplo(x, paso);
  return x;
}

Monto sinImpuesto(const Monto& bruto, const Monto& alicuota) { return bruto / (kUno + alicuota); }

// A price without tax moved to a step of its price with tax; a step of 0
// leaves it as it is.
Monto conPasoSobreBruto(const Monto& neto, const Monto& alicuota, const Monto& paso) {
  if (paso.esCero()) return neto;
  return sinImpuesto(redondeado(neto * (kUno + alicuota), paso), alicuota);
}

bool tipoPideImpuesto(const ParametrosAjustePrecios& p) {
  switch (p.tipo) {
    case TipoAjustePrecio::Recalcular:
    case TipoAjustePrecio::Porcentaje:
    case TipoAjustePrecio::MontoFijo:
    case TipoAjustePrecio::Redondear:
      return true;
    case TipoAjustePrecio::PrecioFijo:
      return p.impuestoIncluido;
    default:
      return false;
  }
}

}  // namespace

bool FiltroAjustePrecios::SinFiltro() const {
  return lista.isEmpty() && departamento.isEmpty() && clase.isEmpty() && marca.isEmpty() && deposito.isEmpty() &&
         codigoDesde.isEmpty() && codigoHasta.isEmpty();
}

QString AjustePrecios::TextoTipo(TipoAjustePrecio tipo) {
  switch (tipo) {
    case TipoAjustePrecio::Recalcular: return QStringLiteral("Recalcular según parámetros almacenados en lista");
    case TipoAjustePrecio::PrecioFijo: return QStringLiteral("Establecer un precio fijo para items seleccionados");
    case TipoAjustePrecio::Porcentaje: return QStringLiteral("Aumentar o rebajar de acuerdo a un porcentaje");
    case TipoAjustePrecio::MontoFijo: return QStringLiteral("Aumentar o rebajar de acuerdo a un monto fijo");
    case TipoAjustePrecio::Redondear: return QStringLiteral("Redondear precio más impuesto");
    case TipoAjustePrecio::CambioImpuesto:
      return QStringLiteral("Adaptar cambio de impuesto sin alterar el precio final");
    case TipoAjustePrecio::Deshacer: return QStringLiteral("Deshacer el ultimo ajuste realizado");
  }
  return {};
}

std::optional<Monto> AjustePrecios::NuevoPrecio(const ParametrosAjustePrecios& p, const FilaAjustePrecio& f,
                                                const Monto& alicuota) {
  const Monto r = f.Exento ? Monto() : alicuota;
  const Monto& p0 = f.Precio;
  const Monto& k = f.Costo;
  const Monto& s = p.redondearA;
  Monto n;
  switch (p.tipo) {
    case TipoAjustePrecio::Recalcular: {
      Monto margen = f.PorcentajeUtilidad;
      Monto neto = p0, bruto;
      CalculoPrecio::CalcularPrecio(margen, k, neto, bruto, f.ModoCalculo, f.IncluirImpuesto,
                                    f.Redondear ? f.RedondearA : Monto(), f.Exento, r);
      return neto;
    }
    case TipoAjustePrecio::PrecioFijo:
      // Each row's own rate: the same final price whatever the item's class.
      n = p.impuestoIncluido ? sinImpuesto(p.monto, r) : p.monto;
      if (p.asegurarGanancia && !(n > p0)) return std::nullopt;
      return n;
    case TipoAjustePrecio::Porcentaje: {
      const Monto factor = kUno + p.monto / 100;
      n = p.impuestoIncluido ? sinImpuesto(redondeado(p0 * (kUno + r) * factor, s), r)
                             : conPasoSobreBruto(p0 * factor, r, s);
      if (p.asegurarGanancia && !(n - k > Monto())) return std::nullopt;
      return n;
    }
    case TipoAjustePrecio::MontoFijo:
      n = p.impuestoIncluido ? sinImpuesto(redondeado(p0 * (kUno + r) + p.monto, s), r)
                             : conPasoSobreBruto(p0 + p.monto, r, s);
      if (p.asegurarGanancia && !(n - k > Monto())) return std::nullopt;
      return n;
    case TipoAjustePrecio::Redondear:
      return sinImpuesto(redondeado(p0 * (kUno + r), s), r);
    case TipoAjustePrecio::CambioImpuesto:
      if (f.Exento) return p0;
      n = p0 * (kUno + p.alicuotaAnterior) / (kUno + p.alicuotaNueva);
      if (p.asegurarGanancia && !(n > k)) return std::nullopt;
      return n;
    case TipoAjustePrecio::Deshacer:
      // A price never changed has no former one to go back to.
      if (f.PrecioAnterior.esCero()) return std::nullopt;
      return f.PrecioAnterior;
  }
  return std::nullopt;
}

QString AjustePrecios::ConsultaSeleccion(const FiltroAjustePrecios& f, bool conDatosLista,
                                         const clsSQLSyntaxEngine& s, QVariantList& valores) {
  valores.clear();
  QString columnas = QStringLiteral(
      "P.Inv, P.idLista, P.idItem, P.idUnidad, P.Precio, P.PrecioAnterior, P.Exento, I.ClaseI, "
      "IUC.CostoActual");
  QString fuente = QStringLiteral(
                       "Items I INNER JOIN ItemsUnidades U ON U.idItem = I.idItem AND U.EsPrincipal = ") +
                   s.sTrue() +
                   QStringLiteral(
                       " INNER JOIN ItemsUnidadesInvCapas IUC ON IUC.idItem = U.idItem AND IUC.idUnidad = U.idUnidad"
                       " AND IUC.ItemCapaCodigo = 'DEF'"
                       " INNER JOIN Precios P ON P.idItem = IUC.idItem AND P.idUnidad = IUC.idUnidad"
                       " AND P.Inv = IUC.Inv AND P.ItemCapaCodigo = 'DEF'");
  if (conDatosLista) {
    // The department's parameters of the list come before the list's own.
    columnas += QStringLiteral(
        ", L.PorcentajeUtilidad, L.ModoCalculo, L.IncluirImpuesto, L.Redondear, L.RedondearA, "
        "LD.idDepartamento AS DepLista, LD.PorcentajeUtilidad AS DepUtilidad, LD.ModoCalculo AS DepModo, "
        "LD.IncluirImpuesto AS DepIncluir, LD.Redondear AS DepRedondear, LD.RedondearA AS DepRedondearA");
    fuente += QStringLiteral(
        " INNER JOIN ListaDePrecios L ON L.idLista = P.idLista"
        " LEFT JOIN ListaDePreciosDepartamentos LD ON LD.idLista = P.idLista"
        " AND LD.idDepartamento = I.idDepartamento");
  }
  QStringList condiciones;
  if (!f.inventario.isEmpty()) {
    condiciones << QStringLiteral("IUC.Inv = ?");
    valores << f.inventario;
  }
  if (!f.clase.isEmpty()) {
    condiciones << QStringLiteral(
        "I.idDepartamento IN (SELECT D.idDepartamento FROM Departamentos D WHERE D.ClaseDepartamento = ?)");
    valores << f.clase;
  } else if (!f.departamento.isEmpty()) {
    condiciones << QStringLiteral("I.idDepartamento = ?");
    valores << f.departamento;
  }
  if (!f.marca.isEmpty()) {
    condiciones << QStringLiteral("I.idMarca = ?");
    valores << f.marca;
  }
  if (!f.deposito.isEmpty()) {
    // An on-hand row in the warehouse, whatever its quantity; the row is
    // selected once even when the item has several.
    condiciones << QStringLiteral(
        "EXISTS (SELECT 1 FROM Cantidades C WHERE C.idItem = P.idItem AND C.idUnidad = P.idUnidad"
        " AND C.Inv = P.Inv AND C.ItemCapaCodigo = 'DEF' AND C.idDeposito = ?)");
    valores << f.deposito;
  }
  if (!f.lista.isEmpty()) {
    condiciones << QStringLiteral("P.idLista = ?");
    valores << f.lista;
  }
  if (!f.codigoDesde.isEmpty()) {
    condiciones << QStringLiteral("I.idItem >= ?");
    valores << f.codigoDesde;
  }
  if (!f.codigoHasta.isEmpty()) {
    condiciones << QStringLiteral("I.idItem <= ?");
    valores << f.codigoHasta;
  }
  QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente;
  if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
  return sql;
}

bool AjustePrecios::LeerFilas(const FiltroAjustePrecios& f, bool conDatosLista, std::vector<FilaAjustePrecio>& filas) {
  filas.clear();
  QVariantList valores;
  const QString sql = ConsultaSeleccion(f, conDatosLista, db_.Sintaxis(), valores);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return false;
  const int iInv = rs.IndiceCampo(QStringLiteral("Inv")), iLista = rs.IndiceCampo(QStringLiteral("idLista")),
            iItem = rs.IndiceCampo(QStringLiteral("idItem")), iUnidad = rs.IndiceCampo(QStringLiteral("idUnidad")),
            iPrecio = rs.IndiceCampo(QStringLiteral("Precio")),
            iAnterior = rs.IndiceCampo(QStringLiteral("PrecioAnterior")),
            iExento = rs.IndiceCampo(QStringLiteral("Exento")), iClase = rs.IndiceCampo(QStringLiteral("ClaseI")),
            iCosto = rs.IndiceCampo(QStringLiteral("CostoActual"));
  auto monto = [&rs](int i) { return Monto::desdeVariant(rs.Valor(i)).value_or(Monto()); };
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaAjustePrecio x;
    x.Inv = rs.Valor(iInv).toString();
    x.idLista = rs.Valor(iLista).toString();
    x.idItem = rs.Valor(iItem).toString();
    x.idUnidad = rs.Valor(iUnidad).toString();
    x.Precio = monto(iPrecio);
    x.PrecioAnterior = monto(iAnterior);
    x.Exento = rs.Valor(iExento).toInt() != 0;
    x.ClaseI = rs.Valor(iClase).toInt();
    x.Costo = monto(iCosto);
    if (conDatosLista) {
      const bool departamento = !rs.EsNulo(QStringLiteral("DepLista"));
      x.PorcentajeUtilidad = rs.MontoCampo(departamento ? QStringLiteral("DepUtilidad")
                                                        : QStringLiteral("PorcentajeUtilidad"));
      x.ModoCalculo = rs.Entero(departamento ? QStringLiteral("DepModo") : QStringLiteral("ModoCalculo"));
      x.IncluirImpuesto = rs.Logico(departamento ? QStringLiteral("DepIncluir") : QStringLiteral("IncluirImpuesto"));
      x.Redondear = rs.Logico(departamento ? QStringLiteral("DepRedondear") : QStringLiteral("Redondear"));
      x.RedondearA = rs.MontoCampo(departamento ? QStringLiteral("DepRedondearA") : QStringLiteral("RedondearA"));
    }
    filas.push_back(std::move(x));
  }
  return true;
}

ResultadoAjustePrecios AjustePrecios::Aplicar(const FiltroAjustePrecios& f, const ParametrosAjustePrecios& p,
                                              const Avance& avance) {
  using E = ResultadoAjustePrecios::Estado;
  ResultadoAjustePrecios r;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoAjustar, QString(), QString(), false, false)) {
    r.estado = E::SinPermiso;
    return r;
  }
  std::vector<FilaAjustePrecio> filas;
  if (!LeerFilas(f, p.tipo == TipoAjustePrecio::Recalcular, filas)) {
    r.estado = E::SinFilas;
    r.detalle = db_.UltimoError().text();
    return r;
  }
  return Escribir(filas, p, avance);
}

ResultadoAjustePrecios AjustePrecios::Escribir(const std::vector<FilaAjustePrecio>& filas,
                                               const ParametrosAjustePrecios& p, const Avance& avance) {
  using E = ResultadoAjustePrecios::Estado;
  ResultadoAjustePrecios r;
  auto seguridad = Servicio<ServiciosSeguridad>();
  if (!seguridad->VerificarPermiso(kPermisoAjustar, QString(), QString(), false, false)) {
    r.estado = E::SinPermiso;
    return r;
  }
  auto alicuotas = Servicio<ServiciosAlicuotas>();
  // Everything is read before the transaction begins: the rates, and the
  // rows, each of which is written only while it still holds what was read.
  if (tipoPideImpuesto(p) && !alicuotas->AlicuotaClase(0, db_)) {
    r.estado = E::SinImpuesto;
    return r;
  }
  if (filas.empty()) {
    r.estado = E::SinFilas;
    return r;
  }
  std::map<qint32, Monto> tasas;
  for (const FilaAjustePrecio& x : filas)
    if (!x.Exento && !tasas.count(x.ClaseI)) tasas[x.ClaseI] = alicuotas->AlicuotaActualSegunClase(x.ClaseI, db_);
  QDateTime ahora = seguridad->FechaHoraServidor(false);
  if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
  const bool marcarPuntos = Servicio<ServiciosNube>()->EsServidorVWeb();
  auto puntos = Servicio<ServiciosPuntosWeb>();

  const bool deshacer = p.tipo == TipoAjustePrecio::Deshacer;
  const QString clave = QStringLiteral(
      " WHERE Inv = ? AND idLista = ? AND idItem = ? AND idUnidad = ? AND ItemCapaCodigo = 'DEF'"
      " AND Precio = ? AND PrecioAnterior = ?");
  const QString sql = deshacer ? QStringLiteral("UPDATE Precios SET Precio = ?, FechaAjuste = ?") + clave
                               : QStringLiteral("UPDATE Precios SET PrecioAnterior = ?, Precio = ?, FechaAjuste = ?") +
                                     clave;
  if (!db_.vBeginTrans()) {
    r.estado = E::Error;
    r.detalle = db_.UltimoError().text();
    return r;
  }
  auto fallar = [&](E estado, const QString& detalle) {
    db_.vRollBackTrans();
    r.estado = estado;
    r.detalle = detalle;
    r.escritas = 0;
    r.exentas = 0;
    return r;
  };
  std::unique_ptr<clsSentenciaPreparada> actualizar = db_.Preparar(sql, false);
  if (!actualizar || !actualizar->Preparada()) return fallar(E::Error, db_.UltimoError().text());
  std::set<QString> marcados;
  const qint32 total = static_cast<qint32>(filas.size());
  qint32 hechas = 0;
  for (const FilaAjustePrecio& x : filas) {
    const Monto tasa = x.Exento ? Monto() : tasas[x.ClaseI];
    std::optional<Monto> nuevo;
    try {
      nuevo = NuevoPrecio(p, x, tasa);
    } catch (const std::exception& e) {
      return fallar(E::Error, x.idItem + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    if (p.tipo == TipoAjustePrecio::CambioImpuesto && x.Exento) {
      ++r.exentas;
    } else if (nuevo && !nuevo->esNegativo()) {
      QVariantList v;
      if (!deshacer) v << QVariant::fromValue(x.Precio);
      v << QVariant::fromValue(*nuevo) << ahora << x.Inv << x.idLista << x.idItem << x.idUnidad
        << QVariant::fromValue(x.Precio) << QVariant::fromValue(x.PrecioAnterior);
      qint32 n = 0;
      if (!actualizar->Ejecutar(v, &n)) return fallar(E::Error, db_.UltimoError().text());
      // Another station changed or removed the row after it was read.
      if (n != 1)
        return fallar(E::Modificada, x.idItem + u' ' + x.idLista + u' ' + x.idUnidad + u' ' + x.Inv);
      ++r.escritas;
      if (marcarPuntos && marcados.insert(x.idItem).second && !puntos->MarcarItemModificadoPuntos(x.idItem, db_))
        return fallar(E::Error, db_.UltimoError().text());
    }
    ++hechas;
    if (avance && !avance(hechas, total)) return fallar(E::Cancelado, {});
  }
  actualizar.reset();
  if (!db_.vCommitTrans(false)) {
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    r.estado = E::Error;
    r.detalle = db_.UltimoError().text();
    r.escritas = r.exentas = 0;
    return r;
  }
  r.estado = E::Ajustado;
  // The trace of a committed run; its failure does not undo the prices.
  seguridad->RegistrarEvento(kTipoEvento, QStringLiteral("AJUP"),
                             QStringLiteral("Items: ") + QString::number(r.escritas + r.exentas) +
                                 QStringLiteral(",Tipo: ") + TextoTipo(p.tipo),
                             0, {}, 0, &db_);
  return r;
}

QString AjustePrecios::Mensaje(const ResultadoAjustePrecios& r) {
  using E = ResultadoAjustePrecios::Estado;
  const QString cancelada = QStringLiteral("Error al intentar completar transacción. Transacción cancelada.");
  switch (r.estado) {
    case E::Ajustado:
    case E::SinImpuesto:
      return {};
    case E::SinPermiso:
      return QStringLiteral("No tiene permiso para ajustar los precios.");
    case E::Cancelado:
      return QStringLiteral("Operación cancelada por el Usuario");
    case E::Modificada:
      return QStringLiteral("Otra estación modificó un precio seleccionado (") + r.detalle +
             QStringLiteral(") mientras se ajustaba. Ningún precio fue cambiado; repita el ajuste.\n\n") + cancelada;
    case E::SinFilas:
    case E::Error:
      return r.detalle.isEmpty() ? cancelada : r.detalle + QStringLiteral("\n\n") + cancelada;
  }
  return cancelada;
}
