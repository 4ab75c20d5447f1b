/*
 * Offers a printed voucher for a cash movement and, once the user accepts, sends it to the report
 * service as a preview. The record is completed with default texts, turned into constant report
 * columns plus one numeric amount, and handed over in a single request. Direction is told by the
 * title alone, since amounts are printed unsigned.
 */
#include "caja/ReciboCaja.h"

#include <QVariant>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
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

// An amount of -25 gives 25; when no absolute value can be had, the largest Monto takes its place.
Monto absoluto(const Monto& m) { return m.absoluto().value_or(Monto::maximo()); }

// A blank text reaches the design as no value, as a typed field left empty.
QVariant texto(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t); }

}  // namespace

ParametrosReporte ReciboCaja::ParametrosRecibo(const Datos& d, const Mascaras& m) {
  const QString detalles = d.Detalles.isEmpty() ? QString() : FuncionesTexto::UnaLinea(d.Detalles, QStringLiteral(" "));
  ParametrosReporte p;
  p.ColumnaConstante(QStringLiteral("cpoTituloRecibo"), texto(d.Titulo));
  p.ColumnaConstante(QStringLiteral("cpoCodigo"), texto(FormatoValores::formatear(static_cast<qint64>(d.Numero), m.numero)));
  p.ColumnaConstante(QStringLiteral("cpoConcepto"), texto(d.Concepto));
  p.ColumnaConstante(QStringLiteral("cpoFecha"), texto(FormatoValores::formatear(d.Fecha, m.fechaCorta)));
  p.ColumnaConstante(QStringLiteral("cpoBeneficiario"), texto(d.Beneficiario));
  p.ColumnaConstante(QStringLiteral("cpoMontoEnNumeros"), texto(d.MontoEnNumeros));
  p.ColumnaConstante(QStringLiteral("cpoNombreBeneficiario"), texto(d.NombreBeneficiario));
  p.ColumnaConstante(QStringLiteral("cpoDetallesRecibo"), texto(detalles));
  // The report writes this amount in words.
  p.Importe(QStringLiteral("Monto"), absoluto(d.Monto));
  return p;
}

bool ReciboCaja::SQLDatosRecibo(Datos& d, const Mascaras& m) {
  const Monto monto = absoluto(d.Monto);
  // Written into the caller's record before any exit, so it stays there even when false is
  // returned; a text already present is kept, whatever the amount.
  if (d.MontoEnNumeros.isEmpty()) d.MontoEnNumeros = FormatoValores::formatear(monto, m.moneda);
  auto reportes = RegistroServicios::obtener<IServicioReportes>();
  // Offering a voucher that cannot be printed would only disappoint.
  if (!reportes->Disponible()) return ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de comprobantes"));
  if (ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kPregunta), vb::OKCancel | vb::Question,
                               Seguridad::NombreProducto()) != vb::OK)
    return false;
  // The default beneficiary name goes only into this copy, so the caller's field stays empty,
  // whereas the title chosen below is written back to the caller.
  Datos imprimir = d;
  if (imprimir.NombreBeneficiario.isEmpty()) imprimir.NombreBeneficiario = Core::CargarTextoRecurso(kNombreBeneficiario);
  // Entrada picks the title, not the amount's sign: 0 gives the kTituloEgreso text, any other
  // value kTituloIngreso.
  if (d.Titulo.isEmpty()) d.Titulo = Core::CargarTextoRecurso(d.Entrada != 0 ? kTituloIngreso : kTituloEgreso);
  imprimir.Titulo = d.Titulo;

  IServicioReportes::Solicitud sol;
  sol.Numero = kReporte;
  sol.Titulo = d.Titulo;
  sol.VistaPrevia = true;
  sol.Parametros = ParametrosRecibo(imprimir, m);
  reportes->Reporte(sol);
  // True means the user accepted and the request was handed over; the outcome of Reporte is not
  // looked at.
  return true;
}

bool ReciboCaja::SQLDatosRecibo(Datos& d) { return SQLDatosRecibo(d, Mascaras()); }
