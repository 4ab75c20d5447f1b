/*
 * Checks that a sale holds enough items of the departments its lines require. A cheap probe looks
 * for a rule; if there is one, LeerRequisitos queries the rules line by line and merges them by
 * required department into requisitos_. Each merged requirement is then compared with what
 * ContarDepartamento finds, and an unmet one is put to the user.
 */
#include "servicios/DepartamentosRequeridos.h"

#include <QCoreApplication>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Ends without a WHERE, so it serves both the probe and the read per line. The inner join drops a
// rule whose required department is not in Departamentos.
QString consultaBase() {
  return QStringLiteral(
      "SELECT V.idDepartamento, V.idDepartamentoRequerido, V.Cant, V.SoloUnidad, D.Descripcion FROM "
      "DepartamentosRestriccionVenta AS V INNER JOIN Departamentos AS D ON V.idDepartamentoRequerido = "
      "D.idDepartamento ");
}

}  // namespace

void DepartamentosRequeridos::AcumularDepartamentoRequerido(const QString& idDepartamento, qint32 cant,
                                                            const QString& descripcion, const Monto& cantidadLinea) {
  for (Requisito& r : requisitos_) {
    if (r.idDepartamento != idDepartamento) continue;
    // The -1 replaces a sum gathered so far, and the next branch keeps later quantities from being
    // added to it. For a plain rule of 2 and two lines of quantity 3, the first line sets 2 and
    // the second adds 2 x 3, giving 8.
    if (cant == -1)
      r.Cant = Monto(-1);
    else if (r.Cant != Monto(-1))
      r.Cant += Monto(cant) * cantidadLinea;
    return;
  }
  requisitos_.push_back({idDepartamento, Monto(cant), descripcion});
}

Monto DepartamentosRequeridos::ContarDepartamento(const clsRenglonFactura& renglones, const QString& idDepartamento) {
  Monto n;
  // Lines are numbered from 1 up to and including Renglones().
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    const LineaVenta& l = renglones.Linea(i);
    if (l.Quitado || l.idDepartamento.compare(idDepartamento, Qt::CaseInsensitive) != 0) continue;
    // Rounding at each step differs from rounding the total: three lines of 0.4 count as 0, while
    // their sum of 1.2 would give 1.
    n = (n + l.Cant).redondear(0);
  }
  return n;
}

QString DepartamentosRequeridos::MensajeNoCumplido(const Requisito& r, const Monto& contados) {
  return QStringLiteral("Se requiere incluir ") + (r.Cant - contados).toString() +
         QStringLiteral(" item(s) del departamento ") + r.Descripcion + QStringLiteral(" (") + r.idDepartamento +
         QStringLiteral(")\r\n\r\nHaga clic en ACEPTAR si desea procesar esta venta de todos modos");
}

bool DepartamentosRequeridos::LeerRequisitos(const clsRenglonFactura& renglones) {
  // Cleared first, so the requirements of an earlier check do not add to this one.
  requisitos_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    const LineaVenta& l = renglones.Linea(i);
    if (l.Quitado) continue;
    clsRecordset rs;
    // Codes compare without regard to case on every engine (as MariaDB's
    // collation does), in the required department's order, so every engine
    // asks the same questions in the same order.
    if (!db_.AbrirRs(rs, consultaBase() + QStringLiteral(" WHERE UPPER(V.idDepartamento) = ") +
                             s.Strg(l.idDepartamento.toUpper(), false) +
                             QStringLiteral(" ORDER BY V.idDepartamentoRequerido")))
      return false;
    for (; !rs.Eof(); rs.MoveNext())
      AcumularDepartamentoRequerido(rs.Texto(QStringLiteral("idDepartamentoRequerido")),
                                    rs.Entero(QStringLiteral("Cant")), rs.Texto(QStringLiteral("Descripcion")),
                                    l.Cant);
  }
  return true;
}

bool DepartamentosRequeridos::DepartamentoRequeridoOK(const clsRenglonFactura& renglones) {
  bool exito = true;
  // Most installations keep no rule: then the lines are not read at all.
  const bool hay = db_.HayRegistrosSQL(db_.Sintaxis().LimitarRegistrosSQL(1, consultaBase()), &exito);
  // The flag tells a failed query from an empty table; without it a database error would pass as
  // "no rules".
  if (!exito) return false;
  if (!hay) {
    requisitos_.clear();
    return true;
  }
  if (!LeerRequisitos(renglones)) return false;

  bool resultado = true;
  for (const Requisito& r : requisitos_) {
    const Monto contados = ContarDepartamento(renglones, r.idDepartamento);
    // The marker -1 needs its own test, since any count of 0 or more is above -1 and would pass.
    const bool cumplido = r.Cant == Monto(-1) ? contados >= Monto(1) : contados >= r.Cant;
    if (cumplido) continue;
    resultado = false;
    // The second button, Cancel, is the default, so a stray Enter does not accept the sale.
    const int respuesta = ServicioMensajes::MsgBox(MensajeNoCumplido(r, contados),
                                                   vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                                                   QCoreApplication::applicationName());
    // Cancelling does not end the loop: the remaining unmet requirements are shown too, with the
    // result already false.
    if (respuesta != vb::OK) continue;
    // The right is asked only after OK. If it is granted, the whole check ends as true and later
    // requirements are not shown; if it is denied, the loop goes on.
    if (Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoIgnorarRequeridos, UsuarioActual::nombre(), {},
                                                         false, true))
      return true;
  }
  return resultado;
}
