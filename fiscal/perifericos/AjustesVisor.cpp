/*
 * Collects the display's settings from the string table, the registry, the currency data and the
 * module options, in that order. Each source is optional, and what a missing one would supply
 * keeps its earlier value. The welcome lines start as string-table texts and become the defaults
 * under which the options are registered, so a stored text wins over them.
 */
#include "perifericos/AjustesVisor.h"

#include <QVariant>

#include "IDatosMonedas.h"
#include "ServiciosCaja.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "opciones/clsOpcionManager.h"
#include "texto/TablaCadenas.h"

namespace {

const QString kCA1 = QStringLiteral("TIdleCALinea1");
const QString kCA2 = QStringLiteral("TIdleCALinea2");
const QString kCC1 = QStringLiteral("TIdleCCLinea1");
const QString kCC2 = QStringLiteral("TIdleCCLinea2");

// An empty table entry counts as missing and gives way to the built-in UTF-8 text.
QString cadena(int n, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(n);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// Registers the option before reading it. If the read fails the result is v, which starts out as
// the default.
QString opcion(clsOpcionManager& o, const QString& clave, const QString& porDefecto) {
  QVariant v = porDefecto;
  o.RegistrarOpcion_Modulo(AjustesVisor::kModulo, clave, clave, AjustesVisor::kModulo, eCadena, v);
  QString s;
  QVariant n;
  if (o.GetOpcionModulo(AjustesVisor::kModulo, clave, s, n)) return s;
  return v.toString();
}

}  // namespace

AjustesVisor AjustesVisor::Leer() {
  AjustesVisor a;
  a.cajaAbiertaLinea1 = cadena(36845, "CAJA ABIERTA");
  a.cajaCerradaLinea1 = cadena(36846, "CAJA CERRADA");
  Aplicacion* app = AplicacionActual::get();
  if (!app) return a;
  if (clsZelVuzazir* zel = app->Zel()) {
    QVariant v;
    zel->Registro_GetValor(kSeccionRegistro, kValorModo, v, eNumerico, 0);
    a.modo = v.toInt();
    // Empty separators or masks are not copied, so "." and "#,##0.00" remain in force.
    if (!zel->sSepDecimal.isEmpty()) a.sepDecimal = zel->sSepDecimal;
    if (!zel->sDefaultMascaraMoneda.isEmpty()) a.mascaraMoneda = zel->sDefaultMascaraMoneda;
  }
  if (IDatosMonedas* m = app->clsDatosMonedas()) a.simbolo = m->Simbolo();
  if (clsOpcionManager* o = app->clsOpcionManager()) {
    a.cajaAbiertaLinea1 = opcion(*o, kCA1, a.cajaAbiertaLinea1);
    a.cajaAbiertaLinea2 = opcion(*o, kCA2, QString());
    a.cajaCerradaLinea1 = opcion(*o, kCC1, a.cajaCerradaLinea1);
    a.cajaCerradaLinea2 = opcion(*o, kCC2, QString());
  }
  return a;
}

bool AjustesVisor::GuardarTextos(const AjustesVisor& a) {
  Aplicacion* app = AplicacionActual::get();
  clsOpcionManager* o = app ? app->clsOpcionManager() : nullptr;
  if (!o) return false;
  bool ok = o->SetOpcionModulo(kModulo, kCA1, a.cajaAbiertaLinea1, true);
  // The call stands to the left of "&& ok" on purpose: the other way round, one failure would
  // short-circuit and leave the later lines unsaved.
  ok = o->SetOpcionModulo(kModulo, kCA2, a.cajaAbiertaLinea2, true) && ok;
  ok = o->SetOpcionModulo(kModulo, kCC1, a.cajaCerradaLinea1, true) && ok;
  ok = o->SetOpcionModulo(kModulo, kCC2, a.cajaCerradaLinea2, true) && ok;
  return ok;
}

std::optional<bool> AjustesVisor::CajaAbierta() { return Servicio<ServiciosCaja>()->EstadoCaja(QString()); }
