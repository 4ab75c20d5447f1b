#include "RamaPagosCuenta.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <optional>

#include <QDateTime>
#include <QTime>

#include "AyudasConsultasReporte.h"
#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "PeriodoSeccionResumen.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "engine/AlcanceCompania.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {

constexpr int kPagosRecibidos = 58;
constexpr int kPagosRealizados = 60;
constexpr int kPagosEmitidos = 98;

int Numero(const QString& modulo, const QString& clave) {
  if (modulo != QLatin1String("REPORTES")) return -1;
  for (int n : {kPagosRecibidos, kPagosRealizados, kPagosEmitidos})
    if (clave == RegistroConstructoresReporte::ClaveNumerada(n)) return n;
  return -1;
}

}  // namespace

RamaPagosCuenta::Lado RamaPagosCuenta::LadoDe(int reporte) {
  if (reporte == kPagosEmitidos)
    return {QStringLiteral("CXPAGAR"), QStringLiteral("idProveedor"), QStringLiteral("Proveedores"),
            QStringLiteral("PROVEEDOR"), 1, true};
  return {QStringLiteral("CXCOBRAR"), QStringLiteral("idCliente"), QStringLiteral("Clientes"),
          QStringLiteral("CLIENTE"), 0};
}

bool RamaPagosCuenta::Prepara(const QString& modulo, const QString& clave) const {
  return Numero(modulo, clave) >= 0;
}

DeclaracionParametros RamaPagosCuenta::Declaracion(const QString& modulo, const QString& clave) const {
  DeclaracionParametros d;
  if (Numero(modulo, clave) == kPagosRealizados) PeriodoSeccionResumen::Declarar(d, false);
  return d;
}

void RamaPagosCuenta::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const Lado& lado,
                               const QDateTime& inicio, const QDateTime& fin, const QString& actor,
                               ConsultaListadoReporte& q) {
  const QString t = s.sTrue();
  const QString f = s.sFalse();
  const QString nulo = QStringLiteral("NULL");
  // The payment's last detail row carries its money. It is found once per
  // row, by joining the row to itself when it is its payment's last one,
  // rather than in every column that asks.
  const QString ultimo = QStringLiteral("PCDL.idPagosCuenta_Detalle IS NOT NULL");
  const QString credito = QStringLiteral("PC.RebajaCredito = ") + t;
  // The credit companion of a payment: it lists under the payment.
  const QString companera = credito + QStringLiteral(" AND PC.RebajaCreditoidPagoCuenta IS NOT NULL");
  const auto enUltimo = [&](const QString& valor) { return s.sIIF(ultimo, valor, nulo); };
  // Money as the payment paid it: what a supplier was paid left the
  // register or the bank, negative there.
  const auto dinero = [&](const QString& monto) {
    return lado.DineroSale ? QStringLiteral("(0 - ") + monto + u')' : monto;
  };
  // A receivable names the documents the customer holds as the account
  // window does ("FAC 00006"), not the keys of their rows; a payable keeps
  // its own references.
  const bool porCobrar = lado.Cuenta == QLatin1String("CXCOBRAR");
  QString documentos, unionDocumentos;
  for (int k = 1; k <= 3; ++k) {
    const QString n = QString::number(k);
    const QString d = QStringLiteral("DOC") + n, tipo = QStringLiteral("TDOC") + n;
    documentos += porCobrar ? s.Concat({tipo + QStringLiteral(".Abreviatura"), s.Strg(QStringLiteral(" "), false),
                                        FormatoNumeroDocumento::SQL(s, d + QStringLiteral(".PrefijoNumero"),
                                                                    d + QStringLiteral(".Numero"), alcance.CompaniaPais)})
                            : QStringLiteral("C.Doc") + n;
    documentos += QStringLiteral(" AS cpoDoc") + n + QStringLiteral(", ");
    unionDocumentos += QStringLiteral(" LEFT JOIN Documentos ") + d + QStringLiteral(" ON C.Doc") + n + QStringLiteral(" = ") +
                       d + QStringLiteral(".idFactura LEFT JOIN TiposDocumentosFiscales ") + tipo +
                       QStringLiteral(" ON ") + d + QStringLiteral(".Tipo = ") + tipo + QStringLiteral(".Codigo");
  }

  q << QStringLiteral("SELECT ") + s.Strg(lado.Rotulo) +
           QStringLiteral(
               " AS RotuloActor, MB.idOperacionBanco AS cpoBOPERACION, MB.Documento AS cpoBDOCUMENTO, MB.InfoAdic "
               "AS cpoBINFOADIC, MB.idCB AS cpoBCUENTA, ") +
           s.sIIF(companera, QStringLiteral("PC.RebajaCreditoidPagoCuenta"), QStringLiteral("PC.idPagoCuenta")) +
           QStringLiteral(" AS cpoCODIGO, ") + enUltimo(dinero(QStringLiteral("MC.Monto"))) +
           QStringLiteral(
               " AS cpoMONTOCAJAPAGO, PC.Monto AS cpoMONTO, PC.idCobrador AS cpoCOBRADOR, PC.Fecha AS cpoFECHA, "
               "PC.RealizadoPor AS cpoUSUARIO, PCD.idPagosCuenta_Detalle AS cpoCODIGODETALLE, "
               "PCD.idMovimientoCuenta AS cpoCODIGOMOVIMIENTOCUENTA, PC.RebajaCredito AS cpoREBAJACREDITO, "
               "C.Concepto AS cpoCONCEPTOMOVIMIENTOCUENTA, C.") +
           lado.CampoActor + QStringLiteral(" AS cpoCLIENTE, ") +
           s.sIIF(credito + QStringLiteral(" AND ") + ultimo, QStringLiteral("PC.Monto"), QStringLiteral("0")) +
           QStringLiteral(" AS cpoMONTOTOTALCREDITO, ") +
           // A payment through the bank counts its bank amount.
           s.sIIF(QStringLiteral("PC.RebajaCredito = ") + f + QStringLiteral(" AND ") + ultimo,
                  dinero(QStringLiteral("COALESCE(MC.Monto, MB.Monto, 0)")), QStringLiteral("0")) +
           QStringLiteral(" AS cpoMONTOTOTALPAGO, ") + documentos +
           s.sIIF(QStringLiteral("C.idCliente IS NULL"), QStringLiteral("PROV.Descripcion"),
                  QStringLiteral("CLI.Descripcion")) +
           QStringLiteral(" AS cpoNombreActorCuenta, VTA.idUsuario AS cpoVendedor, ") +
           enUltimo(s.sIIF(QStringLiteral("MC.idFormaDePago IS NULL"), QStringLiteral("MB.idOperacionBanco"),
                           QStringLiteral("MC.idFormaDePago"))) +
           QStringLiteral(" AS cpoFORMADEPAGOCAJA, ") +
           enUltimo(s.sIIF(QStringLiteral("MC.Documento IS NULL"), QStringLiteral("MB.Documento"),
                           QStringLiteral("MC.Documento"))) +
           QStringLiteral(" AS cpoCAJADOCUMENTO, ") +
           enUltimo(dinero(
               s.sIIF(QStringLiteral("MC.Monto IS NULL"), QStringLiteral("MB.Monto"), QStringLiteral("MC.Monto")))) +
           QStringLiteral(" AS cpoMONTOCAJA, ") +
           s.sIIF(credito, s.Strg(QStringLiteral("CREDITO UTILIZADO")), nulo) +
           QStringLiteral(" AS cpoDESCRIPCIONCREDITO, ") + s.sIIF(credito, QStringLiteral("PC.Monto"), nulo) +
           QStringLiteral(" AS cpoMONTOCREDITO, ") +
           // What each settled movement got of the payment: the payment's
           // accounts. The credits its companion consumed are the credit it
           // used, no account it settled.
           s.sIIF(companera, QStringLiteral("0"), QStringLiteral("PCD.MontoAPagar")) +
           QStringLiteral(" AS cpoMONTOCUENTAS");
  // The payment's cash and bank movements that were not annulled; only a
  // receivable finds the sale (and its salesperson) that originated it.
  q << QStringLiteral(
           " FROM PagosCuenta_Detalle PCD INNER JOIN MovimientoCuenta C ON PCD.idMovimientoCuenta = "
           "C.idMovimientoCuenta INNER JOIN PagosCuenta PC ON PCD.idPagoCuenta = PC.idPagoCuenta LEFT JOIN "
           "PagosCuenta_Detalle PCDL ON (PCDL.idPagosCuenta_Detalle = PCD.idPagosCuenta_Detalle AND ") +
           AyudasConsultasReporte::CondicionUltimoDetallePago(QStringLiteral("PCDL")) +
           QStringLiteral(") LEFT JOIN MovimientoCaja MC ON (PC.idPagoCuenta = MC.idCuenta AND MC.Anulado = ") +
           f +
           QStringLiteral(") LEFT JOIN MovimientoBancos MB ON (PC.idPagoCuenta = MB.idPagoCuenta AND MB.Anulado = ") +
           f +
           QStringLiteral(
               ") LEFT JOIN Clientes CLI ON C.idCliente = CLI.idCliente LEFT JOIN Proveedores PROV ON "
               "C.idProveedor = PROV.idProveedor LEFT JOIN Ventas VTA ON (C.CodigoOrigen = VTA.idVenta AND "
               "C.idCuenta = ") +
           s.Strg(QStringLiteral("CXCOBRAR")) + QLatin1Char(')') + (porCobrar ? unionDocumentos : QString());
  q.Condicion(QStringLiteral("C.idCuenta = ?"), {lado.Cuenta});
  q.CondicionAlcance(alcance, QStringLiteral("C"), true, false);
  q.Condicion(QStringLiteral("PC.Valido = ") + t);
  q.Condicion(QStringLiteral("PC.Anulado = ") + f);
  // A payment settled by credit alone moved no money of its own: its
  // companion's credit makes it one.
  q.Condicion(QStringLiteral("(PC.Monto <> 0 OR PC.idPagoCuenta IN (SELECT PCC.RebajaCreditoidPagoCuenta FROM "
                             "PagosCuenta PCC WHERE PCC.RebajaCredito = ") +
              t + QStringLiteral(" AND PCC.Anulado = ") + f + QStringLiteral(" AND PCC.Monto <> 0))"));
  q.Condicion(QStringLiteral("(PC.Fecha >= ? AND PC.Fecha < ?)"), {inicio, fin});
  if (!actor.isEmpty()) q.Condicion(QStringLiteral("C.") + lado.CampoActor + QStringLiteral(" = ?"), {actor});
  // A payment paid in several movements lists them in the order they were
  // made.
  // A payment's own rows, then its companion's.
  q << QStringLiteral(" ORDER BY PC.Fecha, ") +
           s.sIIF(companera, QStringLiteral("PC.RebajaCreditoidPagoCuenta"), QStringLiteral("PC.idPagoCuenta")) +
           QStringLiteral(", PC.RebajaCredito, PCD.idPagosCuenta_Detalle, MC.idMovimiento, MB.idMovimiento");
}

bool RamaPagosCuenta::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const int n = Numero(contexto.Modulo, contexto.ClaveReporte);
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (n < 0 || !s) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const Lado lado = LadoDe(n);
  const AlcanceCompania alcance = ConsultaListadoReporte::Alcance(contexto);
  ConsultaListadoReporte q;

  if (n == kPagosRealizados) {
    const std::optional<PeriodoSeccionResumen> periodo = PeriodoSeccionResumen::Leer(contexto.Parametros);
    if (!periodo) {
      contexto.Motivo = QStringLiteral("sin período");
      return false;
    }
    contexto.DescripcionFiltro.clear();
    Consulta(*s, alcance, lado, periodo->Inicio(), periodo->Fin(), {}, q);
    q.Entregar(contexto);
    return true;
  }

  IAplicacion* app = reportes.Aplicacion();
  clsDB* db = reportes.DB();
  if (!app || !db) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The period of the payments.
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!ConsultaListadoReporte::Intervalos(contexto)->form_qryIntervalo(
          QStringLiteral("PC.Fecha"), condicionDialogo, descriptor, {}, 0, {}, desde, hasta, false, false))
    return false;
  if (!desde.isValid() || !hasta.isValid() || hasta < desde) {
    contexto.Motivo = QStringLiteral("sin período");
    return false;
  }

  // 2. The customer or supplier. An accepted prompt without a code lists
  // every one; an unattended run asks nothing and lists them all.
  QString actor;
  if (!contexto.Expreso) {
    const QString busqueda = app->Ficha_CadenaDeBusquedaEstandar(lado.Ficha, {}, false, {}, {}, {}, {});
    if (!app->Ficha_FormPedirElemento(actor, lado.CampoActor,
                                      QStringLiteral("SELECT ") + lado.CampoActor + QStringLiteral(" FROM ") +
                                          lado.TablaActor,
                                      lado.TablaActor, true, busqueda, false, false))
      return false;
    actor = actor.trimmed();
  }

  contexto.DescripcionFiltro = descriptor;
  if (!actor.isEmpty())
    contexto.DescripcionFiltro += QStringLiteral("\r\n") + lado.TablaActor + QStringLiteral(": ") + actor;
  // Whole days from the first to the last date of the period.
  Consulta(*s, alcance, lado, QDateTime(desde.date(), QTime(0, 0)), QDateTime(hasta.date().addDays(1), QTime(0, 0)),
           actor, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const RegistroRamaReporte1 g_registro({58, 60, 98},
                                      std::make_shared<RamaConstructorReporte1>(std::make_shared<RamaPagosCuenta>()));
}  // namespace
