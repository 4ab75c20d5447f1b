#include "caja/ReciboCaja.h"

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "texto/FuncionesTexto.h"

namespace {

constexpr int kPregunta = 35602;
constexpr int kTituloEgreso = 35603;
constexpr int kTituloIngreso = 35604;
constexpr int kNombreBeneficiario = 37018;

Monto absoluto(const Monto& m) { return m.absoluto().value_or(Monto::maximo()); }

}  // namespace

QString ReciboCaja::ConsultaRecibo(const clsSQLSyntaxEngine& s, const Datos& d, const Mascaras& m) {
  const QString detalles = d.Detalles.isEmpty() ? QString() : FuncionesTexto::UnaLinea(d.Detalles, QStringLiteral(" "));
  QString r = QStringLiteral("SELECT ");
  r += s.Strg(d.Titulo) + QStringLiteral(" AS cpoTituloRecibo, ");
  r += s.Strg(FormatoValores::formatear(static_cast<qint64>(d.Numero), m.numero)) + QStringLiteral(" AS cpoCodigo, ");
  r += s.Strg(d.Concepto) + QStringLiteral(" AS cpoConcepto, ");
  r += s.Strg(FormatoValores::formatear(d.Fecha, m.fechaCorta)) + QStringLiteral(" AS cpoFecha, ");
  r += s.Strg(d.Beneficiario) + QStringLiteral(" AS cpoBeneficiario, ");
  r += s.Strg(d.MontoEnNumeros) + QStringLiteral(" AS cpoMontoEnNumeros, ");
  r += s.Strg(d.NombreBeneficiario) + QStringLiteral(" AS cpoNombreBeneficiario, ");
  r += s.Strg(detalles) + QStringLiteral(" AS cpoDetallesRecibo, ");
  return r;
}

bool ReciboCaja::SQLDatosRecibo(const clsSQLSyntaxEngine& s, Datos& d, const Mascaras& m) {
  const Monto monto = absoluto(d.Monto);
  if (d.MontoEnNumeros.isEmpty()) d.MontoEnNumeros = FormatoValores::formatear(monto, m.moneda);
  auto reportes = RegistroServicios::obtener<IServicioReportes>();
  // Offering a voucher that cannot be printed would only disappoint.
  if (!reportes->Disponible()) return ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de comprobantes"));
  if (ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kPregunta), vb::OKCancel | vb::Question,
                               Seguridad::NombreProducto()) != vb::OK)
    return false;
  Datos imprimir = d;
  if (imprimir.NombreBeneficiario.isEmpty()) imprimir.NombreBeneficiario = Core::CargarTextoRecurso(kNombreBeneficiario);
  if (d.Titulo.isEmpty()) d.Titulo = Core::CargarTextoRecurso(d.Entrada != 0 ? kTituloIngreso : kTituloEgreso);
  imprimir.Titulo = d.Titulo;

  IServicioReportes::Solicitud sol;
  sol.Numero = kReporte;
  sol.Titulo = d.Titulo;
  sol.VistaPrevia = true;
  sol.ids[0] = ConsultaRecibo(s, imprimir, m);
  sol.ids[1] = monto.toString();
  reportes->Reporte(sol);
  return true;
}

bool ReciboCaja::SQLDatosRecibo(const clsSQLSyntaxEngine& s, Datos& d) { return SQLDatosRecibo(s, d, Mascaras()); }
