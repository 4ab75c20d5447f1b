/*
 * Gathers the fiscal printer's settings from four stores and writes them back: the option manager,
 * named values in registry sections, database variables, and the company's branch values. Cargar
 * reads them into one object and ends with Normalizar; Guardar normalises a copy and writes store
 * by store, stopping at the first failure. The small helpers read or write one value at a time, so
 * both directions must use the same section and value names. The CFDI files and key password, and
 * a few single values, have methods of their own outside that pair.
 */
#include "configuracion/ConfiguracionImpresoraFiscal.h"

#include <QVariant>

#include "ServiciosCompania.h"
#include "cifrado/SecretosInstalacion.h"
#include "clsDB.h"
#include "clsZelVuzazir.h"
#include "opciones/clsOpcionManager.h"

namespace {

const QString kSeccionIF = QStringLiteral("Impresora Fiscal");
const QString kSeccionEpson = QStringLiteral("IFEPSON");
const QString kSeccionBematech = QStringLiteral("IFBEMATECH");
const QString kSeccionBMC = QStringLiteral("IFBMC");

// A text travels in the text argument of EstablecerValorSede; a binary value travels as a file
// path with the text left empty.
constexpr qint32 kTipoTexto = 0;
constexpr qint32 kTipoBinario = 3;

// Falls back twice: the default goes into the read, and again replaces whatever does not convert
// to a number, so "abc" in v gives porDefecto. Ranges are left to Normalizar.
qint32 numero(clsZelVuzazir& zel, const QString& seccion, const QString& nombre, qint32 porDefecto) {
  QVariant v;
  zel.Registro_GetValor(seccion, nombre, v, eNumerico, porDefecto);
  bool ok = false;
  const qint32 n = v.toInt(&ok);
  return ok ? n : porDefecto;
}

// Exactly 1 is on: a stored 2 reads as off even when the default is true.
bool bandera(clsZelVuzazir& zel, const QString& seccion, const QString& nombre, bool porDefecto) {
  return numero(zel, seccion, nombre, porDefecto ? 1 : 0) == 1;
}

QString texto(clsZelVuzazir& zel, const QString& seccion, const QString& nombre, const QString& porDefecto) {
  QVariant v;
  zel.Registro_GetValor(seccion, nombre, v, eCadena, porDefecto);
  return v.toString();
}

bool guardarNumero(clsZelVuzazir& zel, const QString& seccion, const QString& nombre, qint32 valor) {
  return zel.Registro_SetValor(seccion, nombre, valor, eNumerico);
}

bool guardarBandera(clsZelVuzazir& zel, const QString& seccion, const QString& nombre, bool valor) {
  return guardarNumero(zel, seccion, nombre, valor ? 1 : 0);
}

qint32 opcion(clsOpcionManager& o, enumIndiceOpcionesSistema indice, bool enVivo) {
  return o.NumeroOpcion(indice, enVivo);
}

// Both ends are valid, and a value outside goes to sino, not to the nearest end: Puerto 31 becomes
// 1, not 30.
qint32 dentroDe(qint32 v, qint32 desde, qint32 hasta, qint32 sino) { return v < desde || v > hasta ? sino : v; }

// A variable is on when its number is exactly 1.
bool variable(clsDB* db, const QString& id, bool porDefecto) {
  if (!db) return porDefecto;
  qint32 tipo = 0, largo = 0;
  QString t;
  if (!db->Get_Variable(id, tipo, t, largo)) return porDefecto;
  // The number comes back in largo, so 0 and 2 are both off; porDefecto counts only without a
  // database or when the read fails.
  return largo == 1;
}

// A failed read and an empty value look the same to the caller: both give an empty text.
QString valorSede(const QString& id) {
  qint32 tipo = 0, largo = 0;
  QString t, ruta;
  if (!Servicio<ServiciosCompania>()->ValorSede(id, tipo, t, largo, ruta)) return {};
  return t;
}

bool guardarSede(const QString& id, qint32 tipo, const QString& t, const QString& ruta = {}) {
  QString cia, sede;
  return Servicio<ServiciosCompania>()->EstablecerValorSede(id, tipo, t, 0, ruta, cia, sede);
}

QString normalTexto(const QString& t) { return t.trimmed().toUpper(); }

}  // namespace

// Runs at the end of Cargar and at the start of Guardar, so an out-of-range value is neither
// handed out nor stored. It is replaced silently; nothing tells the caller.
void ConfiguracionImpresoraFiscal::Normalizar() {
  Tipo = dentroDe(Tipo, kTipoCola, kTipoCFDI, kTipoEpson);
  Puerto = dentroDe(Puerto, 1, 30, 1);
  if (ColumnasDisplay != 16) ColumnasDisplay = 20;
  EtiquetaOC = EtiquetaOC.trimmed();
  // Trimmed first, so a label of blanks alone also gets the default.
  if (EtiquetaOC.isEmpty()) EtiquetaOC = kEtiquetaOCPredeterminada;
  // 1 is not accepted: it becomes -1 just as 4 does.
  if (ImprimirOrdenCompra != 0 && ImprimirOrdenCompra != 2 && ImprimirOrdenCompra != 3) ImprimirOrdenCompra = -1;
  EpsonModelo = EpsonModelo.trimmed().toUpper();
  // Compared after trimming and upper-casing, so " pf300 " is kept as PF300, while an unknown
  // model becomes PF220.
  if (EpsonModelo != QStringLiteral("PF300") && EpsonModelo != QStringLiteral("PT100"))
    EpsonModelo = QStringLiteral("PF220");
  EpsonModoOperacion = dentroDe(EpsonModoOperacion, 0, 1, 0);
  BematechModoDescripcion = dentroDe(BematechModoDescripcion, 0, 1, 0);
  BematechIncluirIVA = dentroDe(BematechIncluirIVA, 0, 1, 0);
  BMCModelo = dentroDe(BMCModelo, 0, 7, 0);
  BMCDatosCliente = dentroDe(BMCDatosCliente, 0, 1, 0);
  BMCModoTasas = dentroDe(BMCModoTasas, 0, 2, 0);
  // The fallback here is the upper end: both 0 and 9 give 6.
  BMCLineasRenglon = dentroDe(BMCLineasRenglon, 1, 6, 6);
  BMCCopias = dentroDe(BMCCopias, 0, 4, 0);
  // -1 is valid beside 0 to 99999, so it survives; -2 or 100000 gives the default.
  BMCClaveCajero = dentroDe(BMCClaveCajero, -1, 99999, kClaveCajeroPredeterminada);
  // Goes through pointers to change the members in place; a CFDI text added to the class is
  // trimmed and upper-cased only if it is listed here. The key password is not among them, as it
  // must stay as typed.
  for (QString* t : {&CFDIRegimen, &CFDIEstado, &CFDICalle, &CFDICodigoPostal, &CFDIColonia, &CFDILocalidad,
                     &CFDIMunicipio, &CFDINumeroExterior, &CFDINumeroInterior})
    *t = normalTexto(*t);
}

// db may be null: the two IF_ variables then take the defaults given here. Fields hold raw values
// until Normalizar at the end, so no decision should rest on them before that.
ConfiguracionImpresoraFiscal ConfiguracionImpresoraFiscal::Cargar(clsZelVuzazir& zel, clsOpcionManager& o, clsDB* db) {
  ConfiguracionImpresoraFiscal c;
  c.Habilitada = opcion(o, eImpresoraFiscalHabilitada, true) == 1;
  c.Tipo = opcion(o, eImpresoraFiscalTipo, true);
  c.Puerto = opcion(o, eImpresoraFiscalPuerto, false);
  c.VentasPorOficina = opcion(o, eImpresoraFiscalDisponibleVentasPorOficina, false) == 1;
  c.PuntoDeVenta = opcion(o, eImpresoraFiscalDisponiblePuntoDeVenta, false) == 1;
  c.PreguntarVentasPorOficina = opcion(o, eImpresoraFiscalPreguntarVentasPorOficina, false) == 1;
  c.PreguntarPuntoDeVenta = opcion(o, eImpresoraFiscalPreguntarPuntoDeVenta, false) == 1;
  c.Compartir = opcion(o, eImpresoraFiscalCompartir, false) == 1;
  c.CierreCaja = opcion(o, eImpresoraFiscalDisponibleCierreCaja, true) == 1;
  c.OperacionCaja = opcion(o, eImpresoraFiscalDisponibleMovimientoCaja, true) == 1;

  c.ColumnasDisplay = numero(zel, kSeccionIF, QStringLiteral("Columnas Display"), 20);
  c.Seriales = bandera(zel, kSeccionIF, QStringLiteral("Seriales"), true);
  c.Barcode = bandera(zel, kSeccionIF, QStringLiteral("Barcode"), false);
  c.OptimizarPrecio = bandera(zel, kSeccionIF, QStringLiteral("Optimizar Precio"), false);
  c.ObligarDescripcionCompleta = bandera(zel, kSeccionIF, QStringLiteral("Obligar Descripcion Completa"), false);
  c.ImprimirCodigoItem = bandera(zel, kSeccionIF, QStringLiteral("Imprimir Codigo Item"), false);
  c.IncluirOC = bandera(zel, kSeccionIF, QStringLiteral("Incluir OC"), false);
  c.EtiquetaOC = texto(zel, kSeccionIF, QStringLiteral("Incluir OC Etiqueta"), kEtiquetaOCPredeterminada);
  c.ImprimirOrdenCompra = numero(zel, kSeccionIF, QStringLiteral("Imprimir Orden Compra"), -1);

  c.EpsonModelo = texto(zel, kSeccionEpson, QStringLiteral("Modelo"), QStringLiteral("PF220"));
  c.EpsonModoEconomico = bandera(zel, kSeccionEpson, QStringLiteral("Modo Economico"), false);
  c.EpsonSensorPapel = bandera(zel, kSeccionEpson, QStringLiteral("Sensor Papel"), true);
  c.EpsonModoOperacion = numero(zel, kSeccionEpson, QStringLiteral("Modo Operacion SENIAT"), 0);
  c.EpsonAbrirGaveta = bandera(zel, kSeccionEpson, QStringLiteral("Abrir Gaveta"), true);

  c.BematechModoDescripcion = numero(zel, kSeccionBematech, QStringLiteral("Modo Descripcion"), 0);
  c.BematechIgnorarRestriccionSerial =
      bandera(zel, kSeccionBematech, QStringLiteral("Ignorar Restriccion Serial"), false);
  c.BematechIncluirIVA = numero(zel, kSeccionBematech, QStringLiteral("Incluir IVA"), 0);

  c.BMCModelo = numero(zel, kSeccionBMC, QStringLiteral("Modelo"), 0);
  c.BMCDatosCliente = numero(zel, kSeccionBMC, QStringLiteral("RECONOCEDATOSCLIENTE"), 0);
  c.BMCModoTasas = numero(zel, kSeccionBMC, QStringLiteral("NOINCLUIDO"), 0);
  c.BMCLineasRenglon = numero(zel, kSeccionBMC, QStringLiteral("Lineas Renglon"), 6);
  c.BMCCopias = numero(zel, kSeccionBMC, QStringLiteral("Copias"), 0);
  c.BMCClaveCajero = numero(zel, kSeccionBMC, QStringLiteral("Clave Cajero"), kClaveCajeroPredeterminada);

  c.IncrementarCorrelativoInterno = variable(db, QStringLiteral("IF_INCCOR"), true);
  c.SolicitarNotaPie = variable(db, QStringLiteral("IF_NOTAPIE"), false);

  // Read whatever the printer type, although Guardar writes them only for CFDI.
  c.CFDIRegimen = valorSede(QStringLiteral("CFDI_REG"));
  c.CFDIEstado = valorSede(QStringLiteral("CFDI_EST"));
  c.CFDICalle = valorSede(QStringLiteral("CFDI_CALL"));
  c.CFDICodigoPostal = valorSede(QStringLiteral("CFDI_ZP"));
  c.CFDIColonia = valorSede(QStringLiteral("CFDI_COLON"));
  c.CFDILocalidad = valorSede(QStringLiteral("CFDI_LOC"));
  c.CFDIMunicipio = valorSede(QStringLiteral("CFDI_MUN"));
  c.CFDINumeroExterior = valorSede(QStringLiteral("CFDI_NE"));
  c.CFDINumeroInterior = valorSede(QStringLiteral("CFDI_NI"));
  c.Normalizar();
  return c;
}

// Works on a normalised copy, so the caller's object keeps its own values and may differ from what
// was stored. The result is true only when all the writes tried succeed.
bool ConfiguracionImpresoraFiscal::Guardar(clsZelVuzazir& zel, clsOpcionManager& o, clsDB* db) const {
  ConfiguracionImpresoraFiscal c = *this;
  c.Normalizar();
  const auto opc = [&o](enumIndiceOpcionesSistema i, qint32 v) { return o.SetOpcionA(i, v, true); };
  const auto b = [](bool v) { return v ? 1 : 0; };
  // Each && runs the next write only if the one before succeeded. If Puerto fails, Habilitada and
  // Tipo are already written, nothing after is tried and the result is false; nothing here undoes
  // the first two.
  bool ok =
      opc(eImpresoraFiscalHabilitada, b(c.Habilitada)) && opc(eImpresoraFiscalTipo, c.Tipo) &&
      opc(eImpresoraFiscalPuerto, c.Puerto) && opc(eImpresoraFiscalDisponibleVentasPorOficina, b(c.VentasPorOficina)) &&
      opc(eImpresoraFiscalDisponiblePuntoDeVenta, b(c.PuntoDeVenta)) &&
      opc(eImpresoraFiscalPreguntarVentasPorOficina, b(c.PreguntarVentasPorOficina)) &&
      opc(eImpresoraFiscalPreguntarPuntoDeVenta, b(c.PreguntarPuntoDeVenta)) &&
      opc(eImpresoraFiscalCompartir, b(c.Compartir)) && opc(eImpresoraFiscalDisponibleCierreCaja, b(c.CierreCaja)) &&
      opc(eImpresoraFiscalDisponibleMovimientoCaja, b(c.OperacionCaja));
  ok = ok && guardarNumero(zel, kSeccionIF, QStringLiteral("Columnas Display"), c.ColumnasDisplay) &&
       guardarBandera(zel, kSeccionIF, QStringLiteral("Seriales"), c.Seriales) &&
       guardarBandera(zel, kSeccionIF, QStringLiteral("Barcode"), c.Barcode) &&
       guardarBandera(zel, kSeccionIF, QStringLiteral("Optimizar Precio"), c.OptimizarPrecio) &&
       guardarBandera(zel, kSeccionIF, QStringLiteral("Obligar Descripcion Completa"), c.ObligarDescripcionCompleta) &&
       guardarBandera(zel, kSeccionIF, QStringLiteral("Imprimir Codigo Item"), c.ImprimirCodigoItem) &&
       guardarBandera(zel, kSeccionIF, QStringLiteral("Incluir OC"), c.IncluirOC) &&
       zel.Registro_SetValor(kSeccionIF, QStringLiteral("Incluir OC Etiqueta"), c.EtiquetaOC, eCadena) &&
       guardarNumero(zel, kSeccionIF, QStringLiteral("Imprimir Orden Compra"), c.ImprimirOrdenCompra);
  ok = ok && zel.Registro_SetValor(kSeccionEpson, QStringLiteral("Modelo"), c.EpsonModelo, eCadena) &&
       guardarBandera(zel, kSeccionEpson, QStringLiteral("Modo Economico"), c.EpsonModoEconomico) &&
       guardarBandera(zel, kSeccionEpson, QStringLiteral("Sensor Papel"), c.EpsonSensorPapel) &&
       guardarNumero(zel, kSeccionEpson, QStringLiteral("Modo Operacion SENIAT"), c.EpsonModoOperacion) &&
       guardarBandera(zel, kSeccionEpson, QStringLiteral("Abrir Gaveta"), c.EpsonAbrirGaveta);
  ok = ok && guardarNumero(zel, kSeccionBematech, QStringLiteral("Modo Descripcion"), c.BematechModoDescripcion) &&
       guardarBandera(zel, kSeccionBematech, QStringLiteral("Ignorar Restriccion Serial"),
                      c.BematechIgnorarRestriccionSerial) &&
       guardarNumero(zel, kSeccionBematech, QStringLiteral("Incluir IVA"), c.BematechIncluirIVA);
  // PAIS, PUNTEROTOTAL and FORZARNOACK have no field: they are worked out from the normalised
  // model at each save and Cargar does not read them, so a change of model must go through here to
  // keep them in step.
  ok = ok && guardarNumero(zel, kSeccionBMC, QStringLiteral("Modelo"), c.BMCModelo) &&
       zel.Registro_SetValor(kSeccionBMC, QStringLiteral("PAIS"), PaisBMC(c.BMCModelo), eCadena) &&
       guardarNumero(zel, kSeccionBMC, QStringLiteral("RECONOCEDATOSCLIENTE"), c.BMCDatosCliente) &&
       guardarNumero(zel, kSeccionBMC, QStringLiteral("NOINCLUIDO"), c.BMCModoTasas) &&
       guardarNumero(zel, kSeccionBMC, QStringLiteral("PUNTEROTOTAL"), PunteroTotalBMC(c.BMCModelo)) &&
       guardarBandera(zel, kSeccionBMC, QStringLiteral("FORZARNOACK"), ForzarNoAckBMC(c.BMCModelo)) &&
       guardarNumero(zel, kSeccionBMC, QStringLiteral("Lineas Renglon"), c.BMCLineasRenglon) &&
       guardarNumero(zel, kSeccionBMC, QStringLiteral("Copias"), c.BMCCopias) &&
       guardarNumero(zel, kSeccionBMC, QStringLiteral("Clave Cajero"), c.BMCClaveCajero);
  // Without a database the two variables are skipped and the save can still succeed. The number
  // goes in the last argument, which variable() reads back as largo.
  if (ok && db)
    ok = db->Set_Variable(QStringLiteral("IF_INCCOR"), 1, {}, c.IncrementarCorrelativoInterno ? 1 : 0) &&
         db->Set_Variable(QStringLiteral("IF_NOTAPIE"), 1, {}, c.SolicitarNotaPie ? 1 : 0);
  // For other printer types the branch's CFDI data stays as it was stored.
  if (ok && c.Tipo == kTipoCFDI)
    ok = guardarSede(QStringLiteral("CFDI_REG"), kTipoTexto, c.CFDIRegimen) &&
         guardarSede(QStringLiteral("CFDI_EST"), kTipoTexto, c.CFDIEstado) &&
         guardarSede(QStringLiteral("CFDI_CALL"), kTipoTexto, c.CFDICalle) &&
         guardarSede(QStringLiteral("CFDI_ZP"), kTipoTexto, c.CFDICodigoPostal) &&
         guardarSede(QStringLiteral("CFDI_COLON"), kTipoTexto, c.CFDIColonia) &&
         guardarSede(QStringLiteral("CFDI_LOC"), kTipoTexto, c.CFDILocalidad) &&
         guardarSede(QStringLiteral("CFDI_MUN"), kTipoTexto, c.CFDIMunicipio) &&
         guardarSede(QStringLiteral("CFDI_NE"), kTipoTexto, c.CFDINumeroExterior) &&
         guardarSede(QStringLiteral("CFDI_NI"), kTipoTexto, c.CFDINumeroInterior);
  return ok;
}

bool ConfiguracionImpresoraFiscal::GuardarArchivoCFDI(const QString& idVariable, const QString& rutaArchivo) {
  // An empty path is refused before anything is written. Whether the file exists is not checked
  // here.
  return !rutaArchivo.isEmpty() && guardarSede(idVariable, kTipoBinario, QString(), rutaArchivo);
}

bool ConfiguracionImpresoraFiscal::GuardarClaveCFDI(const QString& clave) {
  // An empty password is refused, so it cannot overwrite the one already stored.
  if (clave.isEmpty()) return false;
  // Handed over as typed: the company's branch values seal the key's
  // password themselves, once, so that whoever reads the stored text opens
  // it once.
  return guardarSede(QStringLiteral("CFDI_PWKEY"), kTipoTexto, clave);
}

// nullopt covers three cases: nothing stored, a second seal that cannot be opened, and an empty
// password.
std::optional<QString> ConfiguracionImpresoraFiscal::ClaveCFDI() {
  QString clave = valorSede(QStringLiteral("CFDI_PWKEY"));
  // Saved by an earlier version of this window, which sealed it before the
  // branch values sealed it again: still sealed once opened.
  if (SecretosInstalacion::esSellado(clave)) {
    const std::optional<QString> abierta = SecretosInstalacion::abrir(clave);
    if (!abierta) return std::nullopt;
    clave = *abierta;
  }
  if (clave.isEmpty()) return std::nullopt;
  return clave;
}

// The default here is 1 while Cargar takes 0 for the same value, so the two can differ until
// Guardar has stored it.
qint32 ConfiguracionImpresoraFiscal::ModoOperacionEpson(clsZelVuzazir& zel) {
  // A printer never set up works in the 592 mode; anything but 0 is it.
  return numero(zel, kSeccionEpson, QStringLiteral("Modo Operacion SENIAT"), 1) == 0 ? 0 : 1;
}

// Kept out of Cargar and Guardar: the flag is read on its own, and is on unless a number other
// than 1 is stored.
bool ConfiguracionImpresoraFiscal::Cache(clsZelVuzazir& zel) {
  return bandera(zel, kSeccionIF, QStringLiteral("Cache"), true);
}

// Hands back the stored number with no range check, or 0 when none can be read.
qint32 ConfiguracionImpresoraFiscal::ProtocoloParaDevolucionBMC(clsZelVuzazir& zel) {
  return numero(zel, kSeccionIF, QStringLiteral("PROTOCOLOPARADEVOLUCION"), 0);
}

// Same value name as the Epson drawer flag but in the Bematech section, so the two are
// independent; Guardar does not write this one.
bool ConfiguracionImpresoraFiscal::AbrirGavetaBematech(clsZelVuzazir& zel) {
  return bandera(zel, kSeccionBematech, QStringLiteral("Abrir Gaveta"), true);
}
