#include "clsZelVuzazir.h"

#include <QDateTime>

#include "archivos/FileTool.h"
#include "errores/ErroresZel.h"
#include "formato/FormatoValores.h"
#include "eventos/EventosZel.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "sistema/EjecucionAdministrador.h"
#include "sistema/EjecucionArchivos.h"
#include "sistema/VersionWindows.h"
#include "texto/FuncionesTexto.h"
#include "texto/TablaCadenas.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/CajaLog.h"
#include "ui/DialogoOpciones.h"
#include "ui/DialogosSistema.h"
#include "ui/DibujoControles.h"
#include "ui/VentanasWin2K.h"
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
  ZelC_FuncionesRegistro::GuardarValor(kCompaniaFija, kProductoFijo, kSeccionVentanas, QStringLiteral("NivelAlpha"),
                                       v.nivelAlpha, eNumerico);
  ZelC_FuncionesRegistro::GuardarValor(kCompaniaFija, kProductoFijo, kSeccionVentanas,
                                       QStringLiteral("Habilitar Alpha"), v.habilitarAlpha, eNumerico);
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

void clsZelVuzazir::XP_MessageBoxBalon(QWidget* C, const QString& Texto, QString& Titulo, int MsgBoxValores,
                                       bool MostrarMsgBoxSiNoEsXP) const {
  BalonesEdicion::XP_MessageBoxBalon(C, Texto, Titulo, MsgBoxValores, MostrarMsgBoxSiNoEsXP, g_esXP && !kEnIDE);
}

void clsZelVuzazir::XP_MessageBoxBalon(QWidget* C, const QString& Texto, const QString& Titulo,
                                       int MsgBoxValores, bool MostrarMsgBoxSiNoEsXP) const {
  QString t = Titulo;
  XP_MessageBoxBalon(C, Texto, t, MsgBoxValores, MostrarMsgBoxSiNoEsXP);
}

void clsZelVuzazir::Ventanas_Alpha_ON(QWidget* F, bool Quitar, qint16 ForzarValor) const {
  VentanasWin2K::Ventanas_Alpha_ON(F, Quitar, ForzarValor);
}
void clsZelVuzazir::Ventanas_Alpha_OFF(QWidget* F) const { VentanasWin2K::Ventanas_Alpha_OFF(F); }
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

void clsZelVuzazir::AgregarLog(QWidget* TextBox, const QString& Texto, bool NuevaLinea, clsFileLog* FileLog,
                               bool AgregarFecha, bool LanzarDoEvents) const {
  CajaLog::AgregarLog(TextBox, Texto, NuevaLinea, FileLog, AgregarFecha, LanzarDoEvents,
                      AgregarFecha ? TextoFecha() : QString());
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

void clsZelVuzazir::CargarPictureControles(qint32 ID, QWidget* Objeto) const {
  DibujoControles::CargarPictureControles(ID, Objeto);
}
void clsZelVuzazir::GDI_CargarResImagenTransparente(QWidget* pb, qint32 ID, qint32 MascaraColor,
                                                    qint32 hModulo) const {
  DibujoControles::GDI_CargarResImagenTransparente(pb, ID, MascaraColor, hModulo);
}
void clsZelVuzazir::GDI_TransparentBlt(QWidget* dest, const QPixmap& srcBmp, qint32 destX, qint32 destY,
                                       qint32 TransColor) const {
  DibujoControles::GDI_TransparentBlt(dest, srcBmp, destX, destY, TransColor);
}
bool clsZelVuzazir::VideoColoresOK(QWidget* F, qint32 BPP, bool SoloEsteModo) const {
  return DibujoControles::VideoColoresOK(F, BPP, SoloEsteModo);
}

qint32 clsZelVuzazir::PromptOpciones(qint32 NumeroOpciones, qint32 OpcionPredeterminada, const QString& Titulo,
                                     const QString& strOpcion1, const QString& strOpcion2,
                                     const QString& strOpcion3, const QString& strOpcion4) const {
  return DialogoOpciones::PromptOpciones(SoportaTouch(), NumeroOpciones, OpcionPredeterminada, Titulo, strOpcion1,
                                         strOpcion2, strOpcion3, strOpcion4);
}

bool clsZelVuzazir::EjecutarArchivo(const QString& Ruta, const QString& Argumentos, qint32 vHWND, bool Esperar,
                                    bool HabilitarRunAs) const {
  return EjecucionArchivos(producto_).EjecutarArchivo(Ruta, Argumentos, vHWND, Esperar, HabilitarRunAs);
}

bool clsZelVuzazir::InvocarOutLook(const QString& Direccion, QWidget* F) const {
  return DialogosSistema().InvocarOutLook(Direccion, F);
}

QString clsZelVuzazir::CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                              const QString& Filtro, QWidget* CDL, QString& TituloDialogo) const {
  return DialogosSistema().CDL_SeleccionarArchivo(RutaAbrir, NombreArchivoCompleto, Filtro, CDL, TituloDialogo);
}

QString clsZelVuzazir::CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                              const QString& Filtro, QWidget* CDL) const {
  return DialogosSistema().CDL_SeleccionarArchivo(RutaAbrir, NombreArchivoCompleto, Filtro, CDL);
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

bool clsZelVuzazir::EsperarACerrar() const { return DialogosSistema::EsperarACerrar(); }

void clsZelVuzazir::FormatoCampoMoneda(QWidget* Tvt, qint16 Decimales) const {
  CamposFormulario::FormatoCampoMoneda(Tvt, Decimales);
}
void clsZelVuzazir::CampoMonedaGotFocus(QWidget* T) const { CamposFormulario::CampoMonedaGotFocus(ajustesCampos(), T); }
void clsZelVuzazir::CampoMonedaLostFocus(QWidget* T) const { CamposFormulario::CampoMonedaLostFocus(T); }
void clsZelVuzazir::CampoMonedaKeyPress(QWidget* T, qint16& KeyAscii, bool* Modificado) const {
  CamposFormulario::CampoMonedaKeyPress(ajustesCampos(), T, KeyAscii, Modificado);
}
void clsZelVuzazir::CampoMonedaValidate(QWidget* T, bool& Cancel, bool UsarLI, const Monto& Li, bool UsarLS,
                                        const Monto& LS) const {
  CamposFormulario::CampoMonedaValidate(ajustesCampos(), T, Cancel, UsarLI, Li, UsarLS, LS);
}
void clsZelVuzazir::CampoNumeroKeyPress(QWidget* T, qint16& KeyAscii, bool PermitirNegativo, bool* Modificado) const {
  CamposFormulario::CampoNumeroKeyPress(T, KeyAscii, PermitirNegativo, Modificado);
}
void clsZelVuzazir::CampoNumeroValidate(QWidget* T, bool& Cancel, const QVariant& Li, const QVariant& LS) const {
  CamposFormulario::CampoNumeroValidate(T, Cancel, Li, LS);
}
void clsZelVuzazir::Valor_CampoMoneda(QWidget* Txt, const Monto& Valor) const {
  CamposFormulario::Valor_CampoMoneda(Txt, Valor);
}
bool clsZelVuzazir::Dev_CheckBox(QWidget* chk) const { return CamposFormulario::Dev_CheckBox(chk); }
void clsZelVuzazir::Set_CheckBox(QWidget* chk, bool Valor) const { CamposFormulario::Set_CheckBox(chk, Valor); }
void clsZelVuzazir::CampoEmailValidate(QWidget* T, bool& Cancelar) const {
  CamposFormulario::CampoEmailValidate(T, Cancelar);
}
void clsZelVuzazir::TextBoxResaltar(QWidget* C) const { CamposFormulario::TextBoxResaltar(C); }
void clsZelVuzazir::AcomodarCodigo_STD_Item(QWidget* C) const { CamposFormulario::AcomodarCodigo_STD_Item(C); }
void clsZelVuzazir::AcomodarCodigo_STD(QWidget* C, qint32 Longitud) const {
  CamposFormulario::AcomodarCodigo_STD(C, Longitud);
}
void clsZelVuzazir::AcomodarCodigo_STD_String(QString& Codigo, qint32 Longitud) const {
  CamposFormulario::AcomodarCodigo_STD_String(Codigo, Longitud);
}
void clsZelVuzazir::ClearEstado_STD(QWidget* F) const { CamposFormulario::ClearEstado_STD(F); }
void clsZelVuzazir::PopupMenuBoton_STD(QWidget* b, QMenu* M, QWidget* F) const {
  CamposFormulario::PopupMenuBoton_STD(b, M, F);
}
