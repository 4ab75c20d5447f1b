/*
 * Builds two sales listings, one row per sale or one per day, from questions put to the user.
 * Preparar checks the database, the parameters and whether questions can be put, then passes
 * control to PorMovimiento or PorDia. Both ask the period first and the kind of sales next,
 * collecting the answers as heading text, and then write a query limited to the company, the
 * period and completed, not annulled sales. The heading reaches the context only after the query
 * has been delivered, so a declined question leaves none behind. In an express run the fixed sales
 * questions are answered without a prompt.
 */
#include "RamaRelacionVentas.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <memory>

#include "ConsultaListadoReporte.h"
#include "IIntervalos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "engine/AyudasDialogosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

namespace {

// These constants serve Prepara, the choice in Preparar and the registrations below, so a key is
// changed here alone.
constexpr int kPorMovimiento = 22;
constexpr int kPorDia = 33;
// The period list's "Hace 3 meses".
constexpr int kHaceTresMeses = 6;
const QString kCRLF = QStringLiteral("\r\n");

// The period of the interval dialog; false when it was declined.
bool PedirPeriodo(const ContextoCorridaReporte& contexto, int posicion, QString& descriptor, QDateTime& desde,
                  QDateTime& hasta) {
  // The condition the dialog composes is dropped; callers bind desde and hasta themselves, which
  // is why both must be valid even after the dialog was accepted.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  QString condicionDialogo;
  return intervalos->form_qryIntervalo(QStringLiteral("Ventas.FechaValidacion"), condicionDialogo, descriptor, {},
                                       posicion, {}, desde, hasta, false, false) &&
         desde.isValid() && hasta.isValid();
}

// A fixed sales question: the option and its text; in an express run the
// widest answer, unasked.
qint32 Preguntar(bool expreso, qint32 pregunta, qint32 enExpreso, QString& texto) {
  // The prompt's answer is returned unchecked; each caller decides what a value outside 1 to 3
  // means.
  if (!expreso) return AyudasDialogosReporte::PromptOpcionesVentas(pregunta, texto);
  static const char* const kTextos[2][3] = {
      {"Sólo ventas válidas facturadas", "Sólo ventas válidas aún sin facturar", "Todas las ventas válidas"},
      {"Ventas y Devoluciones", "Solo Ventas", "Solo Devoluciones"}};
  // Question 1 reads the first row and any other number the second; answers count from 1, the
  // array from 0. Question 1 with answer 3 gives kTextos[0][2], "Todas las ventas válidas";
  // question 3 with answer 1 gives kTextos[1][0], "Ventas y Devoluciones". enExpreso must
  // therefore lie between 1 and 3.
  texto = QString::fromUtf8(kTextos[pregunta == 1 ? 0 : 1][enExpreso - 1]);
  return enExpreso;
}

}  // namespace

bool RamaRelacionVentas::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && (clave == RegistroConstructoresReporte::ClaveNumerada(kPorMovimiento) ||
                                                 clave == RegistroConstructoresReporte::ClaveNumerada(kPorDia));
}

DeclaracionParametros RamaRelacionVentas::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

// campoVenta must carry its table's name or alias. Inside the subquery a bare idVenta would
// resolve to DF.idVenta and compare each document with itself, so one invoice anywhere would make
// every sale count as invoiced.
QString RamaRelacionVentas::CondicionTipoVentas(TipoVentas tipo, const QString& campoVenta) {
  // EXISTS and NOT EXISTS: a document row without its sale never turns the
  // test into an unknown that hides every sale.
  const QString documentos =
      QStringLiteral("(SELECT 1 FROM Documentos DF WHERE DF.idVenta = ") + campoVenta +
      QStringLiteral(" AND (DF.Tipo = 0 OR DF.Tipo = 6))");
  switch (tipo) {
    case TipoVentas::Facturadas:
      return QStringLiteral("EXISTS ") + documentos;
    case TipoVentas::SinFacturar:
      return QStringLiteral("NOT EXISTS ") + documentos;
    case TipoVentas::Todas:
      break;
  }
  return {};
}

// The sign of the grand total tells a return from a sale: -50 is a return, while a total of 0 is
// listed with the sales. The column is written with the table name Ventas, so the query must not
// give that table an alias.
QString RamaRelacionVentas::CondicionOperaciones(Operaciones o) {
  switch (o) {
    case Operaciones::SoloVentas:
      return QStringLiteral("Ventas.GranTotal >= 0");
    case Operaciones::SoloDevoluciones:
      return QStringLiteral("Ventas.GranTotal < 0");
    case Operaciones::Todas:
      break;
  }
  return {};
}

bool RamaRelacionVentas::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  if (!reportes.Sintaxis() || !reportes.DB()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  // The parameters are checked before anything is asked, so a wrong value is reported without
  // making the user answer questions first.
  if (QString motivo; !Declaracion(contexto.Modulo, contexto.ClaveReporte).Admite(contexto.Parametros, motivo)) {
    contexto.Motivo = motivo;
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;
  if (contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kPorMovimiento))
    return PorMovimiento(reportes, contexto);
  // Prepara accepts two keys only, so whatever is not the listing by movement is the one by day.
  return PorDia(reportes, contexto);
}

bool RamaRelacionVentas::PorMovimiento(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  // A code made of blanks counts as no customer, both for the period offered and for the condition
  // added later.
  const QString cliente = contexto.Parametros.LeerCodigo(QString::fromLatin1(kCliente)).trimmed();

  // 1-3. The period; for one customer the last three months come first.
  QString descriptor;
  QDateTime desde, hasta;
  if (!PedirPeriodo(contexto, cliente.isEmpty() ? 0 : kHaceTresMeses, descriptor, desde, hasta)) return false;

  // 4. The kind of sales; cancelled, nothing more is asked.
  QString texto;
  // The 3 is the express answer, all valid sales; its number is also the TipoVentas value cast
  // further down.
  const qint32 tipo = Preguntar(contexto.Expreso, 1, 3, texto);
  if (tipo < 1 || tipo > 3) return false;
  descriptor += kCRLF + texto;

  // 5. Sales, returns or both; a cancelled answer shows both.
  texto.clear();
  qint32 operaciones = Preguntar(contexto.Expreso, 3, 1, texto);
  // Unlike the previous question, this one does not end the run. Clearing texto beforehand keeps
  // the answer to question 1 from appearing twice in the heading if the prompt leaves the text
  // untouched.
  if (operaciones < 1 || operaciones > 3) operaciones = 1;
  descriptor += kCRLF + texto;

  // 6. One row per sale, with the number of its first invoice or credit
  // note: a sale with both is still listed once.
  const bool costos = reportes.Permiso336();
  ConsultaListadoReporte q;
  // cpoDESCUENTOS already contains OtroDescuento, which is also given apart. With a subtotal of
  // 100, discounts of 10 and another discount of 5, cpoDESCUENTOS is 15 and cpoNETO 85; a cost of
  // 60 then leaves cpoUTILIDAD at 25.
  q << QStringLiteral("SELECT Ventas.RealizadoPor AS cpoUSUARIO, Ventas.idVenta AS cpoCODIGO, ") +
           s.sIIF(QStringLiteral("Documentos.idFactura IS NULL"), s.StrgNulo(),
                  FormatoNumeroDocumento::SQL(s, QStringLiteral("Documentos.PrefijoNumero"),
                                              QStringLiteral("Documentos.Numero"))) +
           QStringLiteral(
               " AS cpoDOCUMENTO, Ventas.FechaValidacion AS cpoFECHAVALIDACION, Ventas.idCliente AS "
               "cpoCODIGOCLIENTE, Ventas.SubTotal AS cpoSUBTOTAL, (Ventas.Descuentos + Ventas.OtroDescuento) AS "
               "cpoDESCUENTOS, Ventas.OtroDescuento AS cpoOTRODESCUENTO, (Ventas.SubTotal - Ventas.Descuentos - "
               "Ventas.OtroDescuento) AS cpoNETO, Ventas.Impuestos AS cpoIMPUESTOS, Ventas.GranTotal AS "
               "cpoGRANTOTAL, 0 AS cpoNUMERO, 0 AS cpoTIPO, ") +
           s.StrgNulo() + QStringLiteral(" AS cpoFECHAIMPRESION");
  if (costos)
    q << QStringLiteral(
        ", Ventas.CostoActual AS cpoCOSTOACTUAL, (Ventas.SubTotal - Ventas.Descuentos - Ventas.OtroDescuento - "
        "Ventas.CostoActual) AS cpoUTILIDAD");
  // The join picks the lowest idFactura among the sale's invoices and credit notes: with documents
  // 10 and 12 the sale shows 10. Joining on idVenta instead would repeat the sale for each
  // document. The left join keeps sales without one.
  q << QStringLiteral(
      " FROM Ventas LEFT JOIN Documentos ON Documentos.idFactura = (SELECT MIN(D1.idFactura) FROM Documentos D1 "
      "WHERE D1.idVenta = Ventas.idVenta AND (D1.Tipo = 0 OR D1.Tipo = 6))");
  q.CondicionAlcance(ConsultaListadoReporte::Alcance(contexto), QStringLiteral("Ventas"), false, false);
  q.Condicion(QStringLiteral("Ventas.VentaRealizada = ") + s.sTrue());
  q.Condicion(QStringLiteral("Ventas.Anulado <> ") + s.sTrue());
  q.CondicionPeriodo(QStringLiteral("Ventas.FechaValidacion"), desde, hasta);
  // The range checks on the answers above are what make these casts valid. For Todas both
  // functions return an empty text.
  q.Condicion(CondicionTipoVentas(static_cast<TipoVentas>(tipo), QStringLiteral("Ventas.idVenta")));
  q.Condicion(CondicionOperaciones(static_cast<Operaciones>(operaciones)));

  // 7. One customer.
  if (!cliente.isEmpty()) {
    q.Condicion(QStringLiteral("Ventas.idCliente = ?"), {cliente});
    descriptor += kCRLF + QStringLiteral("Cliente: ") + cliente;
  }
  q << QStringLiteral(" ORDER BY Ventas.idVenta");
  q.Entregar(contexto);
  contexto.DescripcionFiltro = descriptor;
  return true;
}

// Operations are not asked here, so returns enter the day's figures with their negative amounts: a
// sale of 100 and a return of -30 give cpoTOTALMOVIMIENTOS 2 and cpoGRANTOTAL 70.
bool RamaRelacionVentas::PorDia(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  QString descriptor;
  QDateTime desde, hasta;
  if (!PedirPeriodo(contexto, 0, descriptor, desde, hasta)) return false;
  QString texto;
  const qint32 tipo = Preguntar(contexto.Expreso, 1, 3, texto);
  if (tipo < 1 || tipo > 3) return false;
  descriptor += kCRLF + texto;

  const bool costos = reportes.Permiso336();
  ConsultaListadoReporte q;
  q << QStringLiteral(
      "SELECT Ventas.DiaValidacion AS cpoDIA, Count(Ventas.idVenta) AS cpoTOTALMOVIMIENTOS, Sum(Ventas.SubTotal) AS "
      "cpoSUBTOTAL, Sum(Ventas.Descuentos + Ventas.OtroDescuento) AS cpoDESCUENTOS, Sum(Ventas.SubTotal - "
      "Ventas.Descuentos - Ventas.OtroDescuento) AS cpoNETO, Sum(Ventas.Impuestos) AS cpoIMPUESTOS, "
      "Sum(Ventas.GranTotal) AS cpoGRANTOTAL");
  // Without the right the two columns are missing from the query altogether, not merely hidden in
  // the design.
  if (costos)
    q << QStringLiteral(
        ", Sum(Ventas.CostoActual) AS cpoCOSTOACTUAL, Sum(Ventas.SubTotal - Ventas.Descuentos - Ventas.OtroDescuento "
        "- Ventas.CostoActual) AS cpoUTILIDAD");
  q << QStringLiteral(" FROM Ventas");
  q.CondicionAlcance(ConsultaListadoReporte::Alcance(contexto), QStringLiteral("Ventas"), false, false);
  q.Condicion(QStringLiteral("Ventas.VentaRealizada = ") + s.sTrue());
  q.Condicion(QStringLiteral("Ventas.Anulado <> ") + s.sTrue());
  q.CondicionPeriodo(QStringLiteral("Ventas.FechaValidacion"), desde, hasta);
  q.Condicion(CondicionTipoVentas(static_cast<TipoVentas>(tipo), QStringLiteral("Ventas.idVenta")));
  // The days come from the sales found, so a day without any has no row.
  q << QStringLiteral(" GROUP BY Ventas.DiaValidacion ORDER BY Ventas.DiaValidacion");
  q.Entregar(contexto);
  contexto.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaRelacionVentas> g_rama = std::make_shared<RamaRelacionVentas>();
// Both keys lead to the same instance, which can be shared because the class holds no data of its
// own.
const RegistroRamaReporte1 g_registro0({kPorMovimiento}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1 g_registro1({kPorDia}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
