#include "clsZelVuzazir.h"

#include <QDateTime>

#include "archivos/FileTool.h"
#include "dialogos/DialogosInstalados.h"
#include "errores/ErroresZel.h"
#include "formato/FormatoValores.h"
#include "eventos/EventosZel.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "sistema/EjecucionAdministrador.h"
#include "sistema/EjecucionArchivos.h"
#include "sistema/VersionWindows.h"
#include "texto/FuncionesTexto.h"
#include "texto/TablaCadenas.h"
#include "ventanas/EstadoTranslucidez.h"

namespace {
// The translucency values always live under the system's own key, whatever
// names a caller sets for its registry settings.
const QString kCompaniaFija = QStringLiteral("Velmora Systems");
const QString kProductoFijo = QStringLiteral("Velmora");
const QString kSeccionVentanas = QStringLiteral("Ventanas");

// Process-wide flags, set by every instance at creation.
bool g_esXP = false;
constexpr bool kEnIDE = false;

int leerNumero(const QString& nombre) {
  QVariant v;
  ZelC_FuncionesRegistro::LeerValor(kCompaniaFija, kProductoFijo, kSeccionVentanas, nombre, v, eNumerico, 0);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok ? n : 0;
}

// Every part of the program makes objects of its own, many of them for a
// moment, and each one's end stores the process's values: a value the
// registry already holds as that very text is not written again (a write
// rewrites the whole registry file under its lock), so the registry ends as
// it would if it were.
void guardarNumero(const QString& nombre, int valor) {
  const QString texto = QString::number(valor);
  QVariant guardado;
  if (ZelC_FuncionesRegistro::LeerValor(kCompaniaFija, kProductoFijo, kSeccionVentanas, nombre, guardado, eCadena) &&
      guardado.metaType().id() == QMetaType::QString && guardado.toString() == texto)
    return;
  ZelC_FuncionesRegistro::GuardarValor(kCompaniaFija, kProductoFijo, kSeccionVentanas, nombre, valor, eNumerico);
}
}  // namespace

clsZelVuzazir::clsZelVuzazir()
    : sDefaultMascaraNumero(QStringLiteral("000000")),
      sDefaultMascaraMoneda(QStringLiteral("#,##0.00")),
      sDefaultMascaraMonedaExt(QStringLiteral("#,##0.00")),
      sDefaultMascaraFecha(QStringLiteral("dd-mmm-yy Hh:Nn")),
      sDefaultMascaraFechaCorta(QStringLiteral("dd-mmm-yy")),
      compania_(kCompaniaFija),
      producto_(kProductoFijo) {
  AjustesCampos::separadoresRegionales(sSepDecimal, sSepMillar);

  const int nivel = leerNumero(QStringLiteral("NivelAlpha"));
  const int habilitar = leerNumero(QStringLiteral("Habilitar Alpha"));
  EstadoTranslucidez::cargar(nivel, habilitar, VersionWindows::EsWin2KOSuperior());
  g_esXP = VersionWindows::EsWinXPOSuperior();
}

clsZelVuzazir::~clsZelVuzazir() {
  const auto v = EstadoTranslucidez::valoresAGuardar();
  guardarNumero(QStringLiteral("NivelAlpha"), v.nivelAlpha);
  guardarNumero(QStringLiteral("Habilitar Alpha"), v.habilitarAlpha);
}

void clsZelVuzazir::EstablecerDatosCompania(const QString& mCompania, const QString& mProducto) {
  compania_ = mCompania;
  producto_ = mProducto;
}

bool clsZelVuzazir::Registro_GetValor(const QString& SubClave, const QString& NombreValor, QVariant& Valor,
                                      enumTipoDatos Tipo, const QVariant& PorDeFecto, qint32 RootKey,
                                      bool EnBase) const {
  return ZelC_FuncionesRegistro::Registro_GetValor(compania_, producto_, SubClave, NombreValor, Valor, Tipo,
                                                   PorDeFecto, RootKey, EnBase);
}

bool clsZelVuzazir::Registro_SetValor(const QString& SubClave, const QString& NombreValor, const QVariant& Valor,
                                      enumTipoDatos Tipo, qint32 RootKey, bool EnBase) const {
  return ZelC_FuncionesRegistro::Registro_SetValor(compania_, producto_, SubClave, NombreValor, Valor, Tipo,
                                                   RootKey, EnBase);
}

bool clsZelVuzazir::RegTool5_GetKeyValue(qint32 KeyRoot, const QString& KeyName, const QString& ValueName,
                                         QVariant& ValueData, const QVariant& PorDeFecto, bool Buscar64Bit,
                                         qint32 Tipo) const {
  return ZelC_FuncionesRegistro::RegTool5_GetKeyValue(KeyRoot, KeyName, ValueName, ValueData, PorDeFecto,
                                                      Buscar64Bit, Tipo);
}

bool clsZelVuzazir::RegTool5_UpdateKey(qint32 KeyRoot, const QString& KeyName, const QString& ValueName,
                                       const QVariant& ValueData, bool Buscar64Bit, qint32 Tipo) const {
  return ZelC_FuncionesRegistro::RegTool5_UpdateKey(KeyRoot, KeyName, ValueName, ValueData, Buscar64Bit, Tipo);
}

bool clsZelVuzazir::RegTool5_DeleteKey(qint32 KeyRoot, const QString& KeyName, bool Buscar64Bit) const {
  return ZelC_FuncionesRegistro::RegTool5_DeleteKey(KeyRoot, KeyName, Buscar64Bit);
}

QString clsZelVuzazir::RutaArchivoDatos(bool Comun) {
  FileTool ft;
  ft.EstablecerDatosCompania(compania_, producto_);
  return ft.Ruta_ArchivoDeDatos(0, Comun, compania_, producto_);
}

QString clsZelVuzazir::LRS(qint32 Valor) const { return TablaCadenas::zelVuzazir().texto(Valor); }
bool clsZelVuzazir::version_EsWin2K_Superior() const { return VersionWindows::EsWin2KOSuperior(); }
bool clsZelVuzazir::version_EsWinXP_Superior() const { return VersionWindows::EsWinXPOSuperior(); }
QVariant clsZelVuzazir::VB_EstaEnIDE() const { return QVariant(kEnIDE); }

bool clsZelVuzazir::SoportaTouch() const {
  QVariant v;
  Registro_GetValor(QString(), QStringLiteral("SoportaTouch"), v, eNumerico, 0);
  return v.toInt() == 1;
}

bool clsZelVuzazir::Eventos_RegistrarMensaje(int eTipoEvento, const QString& mensaje, QString& Origen) {
  return EventosZel::Eventos_RegistrarMensaje(producto_, eTipoEvento, mensaje, Origen);
}

bool clsZelVuzazir::Eventos_RegistrarMensaje(int eTipoEvento, const QString& mensaje, const QString& Origen) {
  QString o = Origen;
  return Eventos_RegistrarMensaje(eTipoEvento, mensaje, o);
}

bool clsZelVuzazir::Eventos_Registrar(int eTipoEvento, QString& Origen, int idEvento,
                                      const QByteArray& DatosBinarios, const QVariantList& Mensajes) {
  return EventosZel::Eventos_Registrar(producto_, eTipoEvento, Origen, idEvento, DatosBinarios, Mensajes);
}

void clsZelVuzazir::MostrarERRExt(int Numero, const QString& Fuente, const QString& ExplicacionError) const {
  ErroresZel::MostrarERRExt(Numero, Fuente, ExplicacionError);
}

QString clsZelVuzazir::ApiError(int e, const QString& Modulo, bool MostrarMSG) const {
  return ErroresZel::ApiError(compania_, e, Modulo, MostrarMSG);
}

QString clsZelVuzazir::API_TrimNull(const QString& Valor) const { return ErroresZel::CortarEnNulo(Valor); }



bool clsZelVuzazir::Ventanas_Alpha_Habilitado() const { return EstadoTranslucidez::habilitado(); }
void clsZelVuzazir::setVentanas_Alpha_Habilitado(bool v) { EstadoTranslucidez::establecerHabilitado(v); }
int clsZelVuzazir::Ventanas_Alpha_Nivel() const { return EstadoTranslucidez::nivel(); }
void clsZelVuzazir::setVentanas_Alpha_Nivel(int v) { EstadoTranslucidez::establecerNivel(v); }

QString clsZelVuzazir::JustificarTexto(QString& St, int Longitud, QStringList& Lineas) const {
  return FuncionesTexto::JustificarTexto(St, Longitud, Lineas);
}
QString clsZelVuzazir::UnaLinea(const QString& Texto, const QString& vPlaceHolder) const {
  return FuncionesTexto::UnaLinea(Texto, vPlaceHolder);
}
QString clsZelVuzazir::String_ExtraerLinea(QString& Texto, const QString& Delimitador, bool PreformatearTexto) const {
  return FuncionesTexto::String_ExtraerLinea(Texto, Delimitador, PreformatearTexto);
}
QString clsZelVuzazir::String_ExtraerPalabra(QString& Texto, const QString& Delimitador) const {
  return FuncionesTexto::String_ExtraerPalabra(Texto, Delimitador);
}
void clsZelVuzazir::TrimCRLF(QString& Entrada) const { FuncionesTexto::TrimCRLF(Entrada); }

QString clsZelVuzazir::TextoFecha() const {
  return FormatoValores::formatear(QDateTime::currentDateTime(), sDefaultMascaraFecha) + QStringLiteral(" > ");
}

QString clsZelVuzazir::NombreArchivoConFecha(const QString& NombreArchivo, const QString& Extension) const {
  return FuncionesTexto::NombreArchivoConFecha(NombreArchivo, Extension);
}


QString clsZelVuzazir::MD5_ObtenerHashDesdeString(const QString& Cadena) const {
  return FuncionesTexto::MD5_ObtenerHashDesdeString(Cadena);
}

bool clsZelVuzazir::INI_LeerValorINI(const QString& RutaArchivo, const QString& Seccion, const QString& Parametro,
                                     QString& Valor) const {
  return FuncionesTexto::INI_LeerValorINI(RutaArchivo, Seccion, Parametro, Valor);
}

bool clsZelVuzazir::INI_EscribirValorINI(const QString& RutaArchivo, const QString& Seccion,
                                         const QString& Parametro, const QString& Valor) const {
  return FuncionesTexto::INI_EscribirValorINI(RutaArchivo, Seccion, Parametro, Valor);
}


qint32 clsZelVuzazir::PromptOpciones(qint32 NumeroOpciones, qint32 OpcionPredeterminada, const QString& Titulo,
                                     const QString& strOpcion1, const QString& strOpcion2,
                                     const QString& strOpcion3, const QString& strOpcion4) const {
  return DialogosInstalados::PromptOpciones(SoportaTouch(), NumeroOpciones, OpcionPredeterminada, Titulo, strOpcion1,
                                         strOpcion2, strOpcion3, strOpcion4);
}

bool clsZelVuzazir::EjecutarArchivo(const QString& Ruta, const QString& Argumentos, qint32 vHWND, bool Esperar,
                                    bool HabilitarRunAs) const {
  return EjecucionArchivos(producto_).EjecutarArchivo(Ruta, Argumentos, vHWND, Esperar, HabilitarRunAs);
}




bool clsZelVuzazir::EsAdministrador(bool AvisarSiNoEs, const QString& MensajeAvisarSiNoEs) const {
  return EjecucionArchivos(producto_).EsAdministrador(AvisarSiNoEs, MensajeAvisarSiNoEs);
}

bool clsZelVuzazir::ApagarWindows(int Tipo, bool Forzar, bool ForzarSiEstaColgado) const {
  return EjecucionArchivos(producto_).ApagarWindows(Tipo, Forzar, ForzarSiEstaColgado);
}

bool clsZelVuzazir::EjecutarComoAdmin(qint32 vHWND, const QString& ArchivoEXE, const QString& Argumentos,
                                      const QString& vForzarUsuario, const QString& vForzarContrasena) const {
  return EjecucionAdministrador().EjecutarComoAdmin(vHWND, ArchivoEXE, Argumentos, vForzarUsuario,
                                                    vForzarContrasena);
}

bool clsZelVuzazir::Registro_GuardarCredenciales(const QString& UsuarioEncriptado,
                                                 const QString& ClaveEncriptada) const {
  return EjecucionAdministrador().Registro_GuardarCredenciales(UsuarioEncriptado, ClaveEncriptada);
}

bool clsZelVuzazir::EsperarACerrar() const { return DialogosInstalados::EsperarACerrar(); }

