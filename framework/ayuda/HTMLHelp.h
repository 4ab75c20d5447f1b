#pragma once
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "ayuda/EstiloEmergente.h"
#include "ayuda/IVisorAyuda.h"

// The program's help: the settings of one help request (help file, window
// type, topic, keywords, popup text and its look) and one member per kind
// of display. The help file keeps the name of a compiled help file
// ("AyudaVelmora.chm"); LibroAyuda says where its pages are, and the help
// window and popups are the installed IVisorAyuda's. An object starts with
// every text empty, every number 0 and every flag false.
//
// The messages of the class are the help subsystem's own ("Subsistema de
// Ayuda de Velmora"); a help that is not installed is reported plainly, and
// nothing is ever downloaded to put it there.
class HTMLHelp {
 public:
  // The registry key where help files are registered (machine-wide): value
  // name the bare file name, data the folder that holds it.
  static const QString kClaveRegistro;  // "Software\Microsoft\Windows\HTML Help"
  static const QString kTextoSinAyuda;  // "La ayuda no está disponible para este elemento."

  HTMLHelp();

  // --- Properties.
  const QString& HHWindow() const { return ventana_; }
  void setHHWindow(const QString& v) { ventana_ = v; }
  const QString& HHTopicURL() const { return temaURL_; }
  void setHHTopicURL(const QString& v) { temaURL_ = v; temaURLDado_ = true; }
  qint32 HHTopicID() const { return temaID_; }
  void setHHTopicID(qint32 v) { temaID_ = v; }
  const QString& HHMsgTitle() const { return msgTitulo_; }
  void setHHMsgTitle(const QString& v) { msgTitulo_ = v; }
  const QString& HHMsgText() const { return msgTexto_; }
  void setHHMsgText(const QString& v) { msgTexto_ = v; }
  const QString& HHKeyword() const { return claves_; }
  void setHHKeyword(const QString& v) { claves_ = v; }
  const QString& HHDefaultURL() const { return urlPorDefecto_; }
  void setHHDefaultURL(const QString& v) { urlPorDefecto_ = v; }
  const QString& HHALink() const { return alink_; }
  void setHHALink(const QString& v) { alink_ = v; }
  // A bare file name or a path; the first successful check turns it into
  // the full path it found.
  const QString& CHMFile() const { return chm_; }
  void setCHMFile(const QString& v) { chm_ = v; }
  // True: the calling window owns the help window, which stays above it.
  bool HHShowOnTop() const { return encima_; }
  void setHHShowOnTop(bool v) { encima_ = v; }

  const QString& HHRegFileName() const { return regNombre_; }
  const QString& HHRegFilePath() const { return regRuta_; }
  bool HHRegFileExists() const { return regExiste_; }

  // Popups: 0 none; 1 text HHPopupID of the popup file HHPopupFile of the
  // help; 2 the program's string-table text HHPopupID; 4 HHPopupText; any
  // other type shows nothing.
  const QString& HHPopupFile() const { return popupArchivo_; }
  void setHHPopupFile(const QString& v) { popupArchivo_ = v; }
  qint32 HHPopupID() const { return popupID_; }
  void setHHPopupID(qint32 v) { popupID_ = v; }
  const QString& HHPopupText() const { return popupTexto_; }
  void setHHPopupText(const QString& v) { popupTexto_ = v; }
  qint32 HHPopupType() const { return popupTipo_; }
  void setHHPopupType(qint32 v) { popupTipo_ = v; }
  void setHHPopupTextColor(qint32 v) { colorTexto_ = v; }
  void setHHPopupBackColor(qint32 v) { colorFondo_ = v; }
  void setHHPopupCustomTextColor(qint32 v) { colorTextoPropio_ = v; }
  void setHHPopupCustomBackColor(qint32 v) { colorFondoPropio_ = v; }
  bool HHPopupCustomColors() const { return coloresPropios_; }
  void setHHPopupCustomColors(bool v) { coloresPropios_ = v; }
  void setHHPopupTextFont(const QString& v) { fuente_ = v; }
  void setHHPopupTextSize(const QString& v) { tamano_ = v; }
  void setHHPopupTextBold(bool v) { negrita_ = v; }
  void setHHPopupTextItalic(bool v) { cursiva_ = v; }
  void setHHPopupTextUnderline(bool v) { subrayado_ = v; }
  // The look the next popup will have (font text and colours).
  EstiloEmergente AspectoPopup() const;

  // The help here is shown by the program's own help window, so there is
  // no separate help control or browser library whose version could be
  // read: these give the text last set by HHVerifyMinConfig, else empty.
  const QString& HHVersion() const { return versionHH_; }
  const QString& IEVersion() const { return versionIE_; }
  QString HHFriendlyName() const { return NombreVersionHH(versionHH_); }
  QString IEFriendlyName() const { return NombreVersionIE(versionIE_); }
  // The help window opened last by a display member (popups aside); 0 with
  // a notice when there is none or it was closed meanwhile.
  qintptr HHWndHandle();

  // --- Displays. CallingForm is the calling window (may be null).
  void HHDisplayTopicURL(QObject* CallingForm);
  void HHDisplayTopicID(QObject* CallingForm);
  bool ArchivoExisteOK();
  void HHDisplaySearch(QObject* CallingForm);
  void HHDisplayKeyword(QObject* CallingForm);
  void HHDisplayIndex(QObject* CallingForm);
  void HHDisplayContents(QObject* CallingForm);
  void HHDisplayALink(QObject* CallingForm);
  void HHDisplayPopup(QObject* CallingForm);
  void HHClose();
  void HHInvokeWhatsThisHelp(QObject* CallingForm);
  // The help window has no jump-to-address item to remove.
  void HHDeleteJumpURLSysMenu(qintptr) {}

  // --- Registration of help files.
  void HHRegister(const QString& FileToRegister);
  void HHUnRegister(const QString& FileToUnRegister);
  void HHCheckRegistry(const QString& FileToCheck);

  bool HHVerifyMinConfig(qint32 MinHHVersion, qint32 MinIEVersion);
  // Finds the help file: a bare name where it is registered, else in the
  // help folder. FileToFind becomes the full path. When it is missing and
  // PararRecursion is false the user is told the help is not installed.
  bool EnsureFileExists(QString& FileToFind, bool PararRecursion);
  // 1: the help-file part of a setting "file::popup file"; 2: the popup-file
  // part (empty without "::"); any other: empty. An empty setting stands
  // for "Library.chm::Library.txt" in the help folder.
  QString HHSetHelpFile(int intSelHelpFile, const QString& strAppHelpFile) const;

  // The help file as the display calls name it: CHMFile, and ">" and the
  // window type when HHWindow holds more than blanks.
  QString ArgumentoArchivo() const;

  // The version text of a file version's four parts: "4.74.8702.00".
  static QString TextoVersion(int mayor, int menor, int compilacion, int revision);
  // Release names of the help control's and the browser's versions; "unknown" for others.
  static QString NombreVersionHH(const QString& version);
  static QString NombreVersionIE(const QString& version);

 private:
  bool nombreValido() const;
  bool comprobarArchivo();
  QObject* dueno(QObject* llamador) const { return encima_ ? llamador : nullptr; }
  qintptr mostrar(IVisorAyuda::Vista vista, const QUrl& url, QObject* llamador, const QString& archivo,
                  const QString& tipoVentana, qint32 contexto = 0);
  void buscarClaves(const QString& claves, QObject* llamador);
  void restablecerAspecto();
  static QString unir(const QString& carpeta, const QString& nombre);

  QString ventana_, temaURL_, msgTitulo_, msgTexto_, claves_, urlPorDefecto_, alink_, chm_;
  bool temaURLDado_ = false;
  qint32 temaID_ = 0;
  bool encima_ = false;
  QString regNombre_, regRuta_;
  bool regExiste_ = false;
  QString popupArchivo_, popupTexto_;
  qint32 popupID_ = 0, popupTipo_ = 0;
  qint32 colorTexto_ = 0, colorFondo_ = 0, colorTextoPropio_ = 0, colorFondoPropio_ = 0;
  bool coloresPropios_ = false;
  QString fuente_, tamano_;
  bool negrita_ = false, cursiva_ = false, subrayado_ = false;
  QString versionHH_, versionIE_;
  qintptr ultimaVentana_ = 0;
};
