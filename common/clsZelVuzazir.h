#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "campos/AjustesCampos.h"
#include "numeros/Monto.h"
#include "registro/ERegistryClassConstants.h"
#include "registro/ERegistryValueTypes.h"
#include "registro/ValorAusente.h"
#include "registro/enumTipoDatos.h"

class QMenu;
class QPixmap;
class QWidget;
class clsFileLog;

// The common-functions object: every program and library of the system
// creates its own and reaches the shared services through it. The members
// forward to the classes that do the work; what the object itself keeps is
// the company and product names that root the program's registry key, and
// the masks and separators below. Translucency and the system flags are
// process-wide, shared by every instance.
class ZEL_VUZAZIR_EXPORT clsZelVuzazir {
 public:
  clsZelVuzazir();
  ~clsZelVuzazir();
  clsZelVuzazir(const clsZelVuzazir&) = delete;
  clsZelVuzazir& operator=(const clsZelVuzazir&) = delete;

  // Public fields, read and written by the callers.
  QString sSepDecimal;
  QString sSepMillar;
  QString sDefaultMascaraNumero;
  QString sDefaultMascaraMoneda;
  QString sDefaultMascaraMonedaExt;
  QString sDefaultMascaraFecha;
  QVariant sDefaultMascaraFechaCorta;

  // Company and product names (default "Velmora Systems" / "Velmora").
  void EstablecerDatosCompania(const QString& mCompania, const QString& mProducto);
  const QString& NombreCompania() const { return compania_; }
  const QString& NombreProducto() const { return producto_; }

  // --- Registry under the program key and under any root.
  bool Registro_GetValor(const QString& SubClave, const QString& NombreValor, QVariant& Valor, enumTipoDatos Tipo,
                         const QVariant& PorDeFecto = ValorAusente::marcador(), qint32 RootKey = HKEY_LOCAL_MACHINE,
                         bool EnBase = false) const;
  bool Registro_SetValor(const QString& SubClave, const QString& NombreValor, const QVariant& Valor,
                         enumTipoDatos Tipo, qint32 RootKey = HKEY_LOCAL_MACHINE, bool EnBase = false) const;
  bool RegTool5_GetKeyValue(qint32 KeyRoot, const QString& KeyName, const QString& ValueName, QVariant& ValueData,
                            const QVariant& PorDeFecto = ValorAusente::marcador(), bool Buscar64Bit = false,
                            qint32 Tipo = REG_NONE) const;
  bool RegTool5_UpdateKey(qint32 KeyRoot, const QString& KeyName, const QString& ValueName,
                          const QVariant& ValueData, bool Buscar64Bit = false, qint32 Tipo = REG_SZ) const;
  bool RegTool5_DeleteKey(qint32 KeyRoot, const QString& KeyName, bool Buscar64Bit = false) const;

  // The data folder, common to every user or the user's own.
  QString RutaArchivoDatos(bool Comun = true);
  // The library's own string table; an unknown id gives an empty text.
  QString LRS(qint32 Valor) const;
  // Code of the default item and of the other seeded default rows.
  QString MainItem() const { return QStringLiteral("DEF"); }
  bool version_EsWin2K_Superior() const;
  bool version_EsWinXP_Superior() const;
  // True only inside the development environment; a delivered build is never there.
  QVariant VB_EstaEnIDE() const;

  // --- Amount, number, e-mail and code boxes.
  void FormatoCampoMoneda(QWidget* Tvt, qint16 Decimales = 2) const;
  void CampoMonedaGotFocus(QWidget* T) const;
  void CampoMonedaLostFocus(QWidget* T) const;
  void CampoMonedaKeyPress(QWidget* T, qint16& KeyAscii, bool* Modificado = nullptr) const;
  void CampoMonedaValidate(QWidget* T, bool& Cancel, bool UsarLI = false, const Monto& Li = Monto(),
                           bool UsarLS = false, const Monto& LS = Monto()) const;
  void CampoNumeroKeyPress(QWidget* T, qint16& KeyAscii, bool PermitirNegativo = true,
                           bool* Modificado = nullptr) const;
  void CampoNumeroValidate(QWidget* T, bool& Cancel, const QVariant& Li = QVariant(),
                           const QVariant& LS = QVariant()) const;
  void Valor_CampoMoneda(QWidget* Txt, const Monto& Valor = Monto()) const;
  bool Dev_CheckBox(QWidget* chk) const;
  void Set_CheckBox(QWidget* chk, bool Valor = false) const;
  void CampoEmailValidate(QWidget* T, bool& Cancelar) const;
  void TextBoxResaltar(QWidget* C) const;
  void AcomodarCodigo_STD_Item(QWidget* C) const;
  void AcomodarCodigo_STD(QWidget* C, qint32 Longitud = 12) const;
  void AcomodarCodigo_STD_String(QString& Codigo, qint32 Longitud = 12) const;
  void ClearEstado_STD(QWidget* F) const;
  void PopupMenuBoton_STD(QWidget* b, QMenu* M, QWidget* F) const;

  // --- Event log and error display.
  bool Eventos_RegistrarMensaje(int eTipoEvento, const QString& mensaje, QString& Origen);
  bool Eventos_RegistrarMensaje(int eTipoEvento, const QString& mensaje, const QString& Origen = QString());
  bool Eventos_Registrar(int eTipoEvento, QString& Origen, int idEvento, const QByteArray& DatosBinarios,
                         const QVariantList& Mensajes);
  void MostrarERRExt(int Numero, const QString& Fuente = QStringLiteral("Error"),
                     const QString& ExplicacionError = QString()) const;
  QString ApiError(int e, const QString& Modulo = QString(), bool MostrarMSG = true) const;
  QString API_TrimNull(const QString& Valor) const;
  void XP_MessageBoxBalon(QWidget* C, const QString& Texto, QString& Titulo, int MsgBoxValores = 48,
                          bool MostrarMsgBoxSiNoEsXP = true) const;
  void XP_MessageBoxBalon(QWidget* C, const QString& Texto, const QString& Titulo = QString(),
                          int MsgBoxValores = 48, bool MostrarMsgBoxSiNoEsXP = true) const;

  // --- Window translucency (process-wide).
  void Ventanas_Alpha_ON(QWidget* F, bool Quitar = false, qint16 ForzarValor = -1) const;
  void Ventanas_Alpha_OFF(QWidget* F) const;
  bool Ventanas_Alpha_Habilitado() const;
  void setVentanas_Alpha_Habilitado(bool v);
  int Ventanas_Alpha_Nivel() const;
  // Outside 0 to 255 raises an overflow error and keeps the level.
  void setVentanas_Alpha_Nivel(int v);

  // --- Text utilities and the log box.
  QString JustificarTexto(QString& St, int Longitud, QStringList& Lineas) const;
  QString UnaLinea(const QString& Texto, const QString& vPlaceHolder = QStringLiteral(".")) const;
  QString String_ExtraerLinea(QString& Texto, const QString& Delimitador = QString(),
                              bool PreformatearTexto = false) const;
  QString String_ExtraerPalabra(QString& Texto, const QString& Delimitador = QStringLiteral(" ")) const;
  void TrimCRLF(QString& Entrada) const;
  // The current date and time with sDefaultMascaraFecha, then " > ".
  QString TextoFecha() const;
  QString NombreArchivoConFecha(const QString& NombreArchivo = QString(), const QString& Extension = QString()) const;
  void AgregarLog(QWidget* TextBox, const QString& Texto, bool NuevaLinea = true, clsFileLog* FileLog = nullptr,
                  bool AgregarFecha = false, bool LanzarDoEvents = true) const;
  QString MD5_ObtenerHashDesdeString(const QString& Cadena) const;
  bool INI_LeerValorINI(const QString& RutaArchivo, const QString& Seccion, const QString& Parametro,
                        QString& Valor) const;
  bool INI_EscribirValorINI(const QString& RutaArchivo, const QString& Seccion, const QString& Parametro,
                            const QString& Valor) const;

  // --- Pictures and drawing.
  void CargarPictureControles(qint32 ID, QWidget* Objeto) const;
  void GDI_CargarResImagenTransparente(QWidget* pb, qint32 ID, qint32 MascaraColor = 0xFF00FF,
                                       qint32 hModulo = 0) const;
  void GDI_TransparentBlt(QWidget* dest, const QPixmap& srcBmp, qint32 destX, qint32 destY,
                          qint32 TransColor) const;
  bool VideoColoresOK(QWidget* F, qint32 BPP, bool SoloEsteModo = false) const;

  // --- Running files, mail client, file dialog, administrators and the session.
  bool EjecutarArchivo(const QString& Ruta, const QString& Argumentos = QString(), qint32 vHWND = 0,
                       bool Esperar = false, bool HabilitarRunAs = false) const;
  bool InvocarOutLook(const QString& Direccion, QWidget* F) const;
  QString CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                 const QString& Filtro, QWidget* CDL, QString& TituloDialogo) const;
  QString CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                 const QString& Filtro, QWidget* CDL) const;
  bool EsAdministrador(bool AvisarSiNoEs = true, const QString& MensajeAvisarSiNoEs = QString()) const;
  // Ends the session, restarts or powers off; false when the system refused.
  bool ApagarWindows(int Tipo = 0, bool Forzar = false, bool ForzarSiEstaColgado = false) const;
  bool EjecutarComoAdmin(qint32 vHWND, const QString& ArchivoEXE, const QString& Argumentos = QString(),
                         const QString& vForzarUsuario = QString(), const QString& vForzarContrasena = QString()) const;
  // No operating-system password is ever stored: always false.
  bool Registro_GuardarCredenciales(const QString& UsuarioEncriptado, const QString& ClaveEncriptada) const;
  // Waits until the system's other running programs have closed; false when the user gave up.
  bool EsperarACerrar() const;

  // --- Choose-an-option dialogs: 1 to 4 chosen, 0 cancelled.
  qint32 PromptOpciones(qint32 NumeroOpciones = 1, qint32 OpcionPredeterminada = 0,
                        const QString& Titulo = QString(), const QString& strOpcion1 = QString(),
                        const QString& strOpcion2 = QString(), const QString& strOpcion3 = QString(),
                        const QString& strOpcion4 = QString()) const;

 private:
  bool SoportaTouch() const;
  AjustesCampos ajustesCampos() const { return {sSepDecimal, sSepMillar, sDefaultMascaraMoneda}; }

  QString compania_;
  QString producto_;
};
