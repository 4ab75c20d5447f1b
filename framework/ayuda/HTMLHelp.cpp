/*
 * Resolves a compiled help file name to a real file, picks a page or a popup text from it through
 * LibroAyuda, and hands the result to the installed IVisorAyuda. The page displays start with
 * comprobarArchivo, which can rewrite chm_ with the full path, so the book is opened only after
 * it. A bare name is looked up in the registry first and in the help folder second; regNombre_,
 * regRuta_ and regExiste_ carry the answer of that lookup. The handle of the last page shown stays
 * in ultimaVentana_ for HHWndHandle. The rest registers help files and compares version texts.
 */
#include "ayuda/HTMLHelp.h"

#include <QHash>
#include <algorithm>
#include <QStringList>
#include <QVariant>

#include "archivos/FileTool.h"
#include "ayuda/LibroAyuda.h"
#include "errores/ErrorVB.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/cRegistry.h"
#include "texto/TablaCadenas.h"

const QString HTMLHelp::kClaveRegistro = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");
const QString HTMLHelp::kTextoSinAyuda = QStringLiteral("La ayuda no está disponible para este elemento.");

namespace {
QString titulo() { return QStringLiteral("Subsistema de Ayuda de ") + FileTool::kProductoPredeterminado; }

void aviso(const QString& texto, int icono) { ServicioMensajes::MsgBox(texto, vb::OKOnly | icono, titulo()); }

// Compares the last three characters, so final must have exactly three and the dot is not asked
// for: "Ayuda.CHM" passes for "chm".
bool terminaEn(const QString& texto, QLatin1String final) {
  return texto.right(3).compare(final, Qt::CaseInsensitive) == 0;
}

bool tieneSeparador(const QString& ruta) {
  return ruta.contains(QLatin1Char('/')) || ruta.contains(QLatin1Char('\\'));
}

// Gives -1 when the path has no separator, so callers that take mid(result + 1) get the whole
// name.
qsizetype ultimoSeparador(const QString& ruta) {
  return std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
}

cRegistry claveAyuda() {
  cRegistry r;
  r.setClassKey(HKEY_LOCAL_MACHINE);
  r.setSectionKey(HTMLHelp::kClaveRegistro);
  return r;
}

// The data of the text value named nombre (names compared without regard
// to case) under the help key, and the name as it was registered; false
// when there is none.
bool leerRegistro(const QString& nombre, QString& registrado, QString& datos) {
  try {
    cRegistry r = claveAyuda();
    QStringList nombres;
    qint32 n = 0;
    r.EnumerateValues(nombres, n);
    for (const QString& v : nombres) {
      if (v.compare(nombre, Qt::CaseInsensitive) != 0) continue;
      r.setValueKey(v);
      const QVariant valor = r.Value();
      if (r.ValueType() != REG_SZ && r.ValueType() != REG_EXPAND_SZ) continue;
      registrado = v;
      datos = valor.toString();
      // Registry text may carry its terminating null in the data; left in, it would end up inside
      // the joined path.
      const qsizetype nul = datos.indexOf(QChar(0));
      if (nul >= 0) datos.truncate(nul);
      return true;
    }
  } catch (const ErrorVB&) {
  }
  return false;
}

QString digitos(int n, int minimo) {
  // Widened before negating because the smallest int has no positive counterpart. The sign stays
  // outside the padding: digitos(-5, 2) gives "-05".
  const QString d = QString::number(n < 0 ? -static_cast<qint64>(n) : n).rightJustified(minimo, QLatin1Char('0'));
  return n < 0 ? QStringLiteral("-") + d : d;
}

// A version that passes a minimum: known (starts with a digit) and not
// below it as text.
bool alcanza(const QString& instalada, const QString& minima) {
  // A longer text with the same start ranks higher, so "4.74.8702.00" passes the minimum
  // "4.74.8702". An empty version and "unknown" already fail on the first character.
  return !instalada.isEmpty() && instalada.at(0).isDigit() &&
         instalada.compare(minima, Qt::CaseInsensitive) >= 0;
}
}  // namespace

HTMLHelp::HTMLHelp() = default;

// An empty folder returns the bare name, because "/name" would point at the root. A separator of
// either kind at the end of the folder is kept and not doubled.
QString HTMLHelp::unir(const QString& carpeta, const QString& nombre) {
  if (carpeta.isEmpty()) return nombre;
  const QChar ultimo = carpeta.back();
  return (ultimo == QLatin1Char('/') || ultimo == QLatin1Char('\\')) ? carpeta + nombre
                                                                       : carpeta + QLatin1Char('/') + nombre;
}

// Joins file and window name with ">": "Velmora.chm" with window "main" gives "Velmora.chm>main".
// A blank window name leaves just the file.
QString HTMLHelp::ArgumentoArchivo() const {
  return ventana_.trimmed().isEmpty() ? chm_ : chm_ + QLatin1Char('>') + ventana_;
}

EstiloEmergente HTMLHelp::AspectoPopup() const {
  EstiloEmergente a;
  a.cara = fuente_.isEmpty() ? QStringLiteral("Arial") : fuente_;
  a.tamano = tamano_.isEmpty() ? QStringLiteral("10") : tamano_;
  a.negrita = negrita_;
  a.cursiva = cursiva_;
  a.subrayado = subrayado_;
  a.colorTexto = coloresPropios_ ? colorTextoPropio_ : colorTexto_;
  a.colorFondo = coloresPropios_ ? colorFondoPropio_ : colorFondo_;
  return a;
}

// ------------------------------------------------------------------ checks

bool HTMLHelp::nombreValido() const {
  if (terminaEn(chm_, QLatin1String("chm"))) return true;
  aviso(chm_ + QStringLiteral(" is not a valid HTML Help file."), vb::Exclamation);
  return false;
}

// The extension is tested first, so a wrong one gives its message and no search. EnsureFileExists
// receives chm_ itself and may replace it with the resolved path, which is why the displays build
// LibroAyuda after this call.
bool HTMLHelp::comprobarArchivo() { return nombreValido() && EnsureFileExists(chm_, false); }

bool HTMLHelp::ArchivoExisteOK() { return comprobarArchivo(); }

// A name with a separator is taken as it stands. A bare name takes the registered folder if there
// is one, even when the file is missing there, and the help folder otherwise. With PararRecursion
// true a miss is reported by the result alone; with false it shows the message and looks once
// more, so a file put in place meanwhile is found.
bool HTMLHelp::EnsureFileExists(QString& FileToFind, bool PararRecursion) {
  if (!tieneSeparador(FileToFind)) {
    // HHCheckRegistry returns at once for an empty name, so an earlier answer has to be cleared
    // here or it would be used below.
    if (FileToFind.isEmpty()) {
      regNombre_.clear();
      regRuta_.clear();
    }
    HHCheckRegistry(FileToFind);
    FileToFind = !regNombre_.isEmpty() ? unir(regRuta_, regNombre_) : unir(LibroAyuda::CarpetaAyuda(), FileToFind);
  }
  const LibroAyuda libro(FileToFind);
  if (libro.Existe()) return true;
  if (PararRecursion) return false;
  // The help travels with the program; it is never fetched from elsewhere.
  aviso(QStringLiteral("No se encontró la ayuda de ") + FileTool::kProductoPredeterminado +
            QStringLiteral(" en este equipo.\n\nSe esperaba en la carpeta ") + libro.Carpeta() +
            QStringLiteral("; la ayuda se instala junto con el programa."),
        vb::Exclamation);
  return EnsureFileExists(FileToFind, true);
}

// Returns one part of the setting and stores nothing; the caller passes it on to setCHMFile or
// setHHPopupFile. In "AyudaVelmora.chm::archivos_hh/Velmora.txt" the separator is at 16, so part 1
// is the first 16 characters and part 2 starts at 18. Without "::" part 2 is empty, and a selector
// other than 1 or 2 gives empty text.
QString HTMLHelp::HHSetHelpFile(int intSelHelpFile, const QString& strAppHelpFile) const {
  const QString ajuste = strAppHelpFile.isEmpty()
                             ? LibroAyuda::CarpetaAyuda() + QStringLiteral("/Library.chm::Library.txt")
                             : strAppHelpFile;
  const qsizetype p = ajuste.indexOf(QLatin1String("::"));
  switch (intSelHelpFile) {
    case 1: return p < 0 ? ajuste : ajuste.left(p);
    case 2: return p < 0 ? QString() : ajuste.mid(p + 2);
    default: return {};
  }
}

// ---------------------------------------------------------------- displays

qintptr HTMLHelp::mostrar(IVisorAyuda::Vista vista, const QUrl& url, QObject* llamador, const QString& archivo,
                          const QString& tipoVentana, qint32 contexto) {
  IVisorAyuda::Pagina p;
  p.vista = vista;
  p.archivo = archivo;
  p.tipoVentana = tipoVentana;
  p.url = url;
  p.contexto = contexto;
  p.dueno = dueno(llamador);
  return Servicio<IVisorAyuda>()->MostrarPagina(p);
}

void HTMLHelp::HHDisplayTopicURL(QObject* CallingForm) {
  if (!comprobarArchivo()) return;
  const LibroAyuda libro(chm_);
  // A topic never set, or one the help does not have, opens the first page.
  QUrl url = temaURLDado_ && !temaURL_.isEmpty() ? libro.Pagina(temaURL_) : QUrl();
  if (url.isEmpty()) url = libro.PaginaInicial();
  ultimaVentana_ = mostrar(IVisorAyuda::Vista::Tema, url, CallingForm, ArgumentoArchivo(), ventana_.trimmed());
}

// The context number goes along with the page, so the viewer receives it even when the first page
// stands in for an unmapped number.
void HTMLHelp::HHDisplayTopicID(QObject* CallingForm) {
  if (!ArchivoExisteOK()) return;
  const LibroAyuda libro(chm_);
  // A context number the help does not map opens the first page.
  QUrl url = libro.PaginaDeContexto(temaID_);
  if (url.isEmpty()) url = libro.PaginaInicial();
  ultimaVentana_ =
      mostrar(IVisorAyuda::Vista::Contexto, url, CallingForm, ArgumentoArchivo(), ventana_.trimmed(), temaID_);
}

void HTMLHelp::HHDisplaySearch(QObject* CallingForm) {
  if (!comprobarArchivo()) return;
  ultimaVentana_ = mostrar(IVisorAyuda::Vista::Busqueda, LibroAyuda(chm_).PaginaInicial(), CallingForm,
                           ArgumentoArchivo(), ventana_.trimmed());
}

void HTMLHelp::HHDisplayIndex(QObject* CallingForm) {
  if (!comprobarArchivo()) return;
  ultimaVentana_ = mostrar(IVisorAyuda::Vista::Indice, LibroAyuda(chm_).PaginaIndice(), CallingForm,
                           ArgumentoArchivo(), ventana_.trimmed());
}

void HTMLHelp::HHDisplayContents(QObject* CallingForm) {
  if (!comprobarArchivo()) return;
  ultimaVentana_ = mostrar(IVisorAyuda::Vista::Contenido, LibroAyuda(chm_).PaginaInicial(), CallingForm,
                           ArgumentoArchivo(), ventana_.trimmed());
}

void HTMLHelp::buscarClaves(const QString& claves, QObject* llamador) {
  const LibroAyuda libro(chm_);
  // Tries the keyword's page, then the default page if one is set, then the caller's message. With
  // neither page nor message text nothing is shown, and ultimaVentana_ keeps its earlier value.
  QUrl url = libro.PaginaDeClave(claves);
  if (url.isEmpty() && !urlPorDefecto_.isEmpty()) url = libro.Pagina(urlPorDefecto_);
  if (!url.isEmpty()) {
    ultimaVentana_ = mostrar(IVisorAyuda::Vista::Tema, url, llamador, chm_, ventana_.trimmed());
    return;
  }
  if (!msgTexto_.isEmpty()) ServicioMensajes::MsgBox(msgTexto_, vb::OKOnly | vb::Exclamation, msgTitulo_);
}

void HTMLHelp::HHDisplayKeyword(QObject* CallingForm) {
  if (!comprobarArchivo()) return;
  // The first page is shown before the lookup, so a keyword without a page leaves the help open
  // behind the message. HHDisplayALink skips this step and opens nothing when the lookup yields no
  // page.
  ultimaVentana_ = mostrar(IVisorAyuda::Vista::Tema, LibroAyuda(chm_).PaginaInicial(), CallingForm, chm_, QString());
  buscarClaves(claves_, CallingForm);
}

void HTMLHelp::HHDisplayALink(QObject* CallingForm) {
  if (!comprobarArchivo()) return;
  buscarClaves(alink_, CallingForm);
}

// Colours, face, size and styles go back to fixed values, so a caller sets them again before each
// popup. The popup's type, number and text and the own-colours switch are kept.
void HTMLHelp::restablecerAspecto() {
  colorTexto_ = colorFondo_ = colorTextoPropio_ = colorFondoPropio_ = 0;
  fuente_ = QStringLiteral("Arial");
  tamano_ = QStringLiteral("10");
  negrita_ = cursiva_ = subrayado_ = false;
}

// popupTipo_ picks the source: 1 the popup file by popupID_, 2 the string table by popupID_, 4 the
// text given by the caller; other values show nothing. Only type 1 checks for the help file. The
// look is reset just after a popup is shown, so a call that returns early leaves it set for the
// next one.
void HTMLHelp::HHDisplayPopup(QObject* CallingForm) {
  if (popupTipo_ == 0) return;
  if (popupTipo_ == 1 && !comprobarArchivo()) return;
  if (popupTipo_ == 4 && popupTexto_.isEmpty()) return;
  if (fuente_.isEmpty()) fuente_ = QStringLiteral("Arial");
  if (tamano_.isEmpty()) tamano_ = QStringLiteral("10");

  QString texto;
  switch (popupTipo_) {
    case 1: {
      // A setting without "::" gives an empty popup file name, which is refused here with the
      // message.
      if (!terminaEn(popupArchivo_, QLatin1String("txt"))) {
        aviso(QStringLiteral("The file specified as the text popup source, '") + popupArchivo_ +
                  QStringLiteral("', is not a valid popup file."),
              vb::Exclamation);
        return;
      }
      bool hayTexto = false;
      // hayTexto, not an empty result, decides on the standard text: an entry reported as present
      // but empty shows no popup.
      texto = LibroAyuda(chm_).TextoEmergente(popupArchivo_, popupID_, hayTexto);
      // A number the popup file does not hold says so, as for a field without help.
      if (!hayTexto) texto = kTextoSinAyuda;
      break;
    }
    case 2: texto = TablaCadenas::zelVuzazir().texto(popupID_); break;
    case 4: texto = popupTexto_; break;
    default: return;
  }
  if (texto.isEmpty()) return;

  const std::shared_ptr<IVisorAyuda> visor = Servicio<IVisorAyuda>();
  IVisorAyuda::Emergente e;
  e.texto = texto;
  e.posicion = visor->PosicionCursor();
  e.dueno = CallingForm;
  e.aspecto = AspectoPopup();
  visor->MostrarEmergente(e);
  restablecerAspecto();
}

void HTMLHelp::HHClose() { Servicio<IVisorAyuda>()->CerrarTodo(); }

void HTMLHelp::HHInvokeWhatsThisHelp(QObject* CallingForm) { Servicio<IVisorAyuda>()->ModoQueEsEsto(CallingForm); }

// Here 0 stands for no window. A window found closed is forgotten after its message, so the next
// call reports that there is no handle instead of testing the old one again.
qintptr HTMLHelp::HHWndHandle() {
  if (ultimaVentana_ == 0) {
    aviso(QStringLiteral("No HTML Help window handle to retrieve."), vb::Information);
    return 0;
  }
  if (Servicio<IVisorAyuda>()->EsVentana(ultimaVentana_)) return ultimaVentana_;
  aviso(QStringLiteral("The last HTML Help window opened has been closed."), vb::Information);
  ultimaVentana_ = 0;
  return 0;
}

// ------------------------------------------------------------ registration

void HTMLHelp::HHCheckRegistry(const QString& FileToCheck) {
  if (FileToCheck.isEmpty()) return;
  // A filled regNombre_ means the name is registered; regExiste_ also asks that the file is in the
  // registered folder. A name that is refused or not registered leaves all three cleared.
  regExiste_ = false;
  // Nothing of an earlier check may answer for this one.
  regNombre_.clear();
  regRuta_.clear();
  if (!terminaEn(FileToCheck, QLatin1String("chm"))) {
    aviso(FileToCheck + QStringLiteral(" is not a valid HTML Help file."), vb::Exclamation);
    return;
  }
  const QString nombre = FileToCheck.mid(ultimoSeparador(FileToCheck) + 1);
  QString registrado;
  QString carpeta;
  if (!leerRegistro(nombre, registrado, carpeta)) return;
  // The name as registered: file names differ by case here.
  regNombre_ = registrado;
  regRuta_ = carpeta;
  // Only the search that follows tells the user when the file is missing.
  QString ruta = unir(regRuta_, regNombre_);
  regExiste_ = EnsureFileExists(ruta, true);
}

void HTMLHelp::HHRegister(const QString& FileToRegister) {
  if (FileToRegister.isEmpty()) return;
  if (!terminaEn(FileToRegister, QLatin1String("chm"))) {
    aviso(FileToRegister + QStringLiteral(" is not a valid HTML Help file."), vb::Exclamation);
    return;
  }
  HHCheckRegistry(FileToRegister);
  if (!regNombre_.isEmpty()) {
    aviso(QStringLiteral("The file ") + FileToRegister + QStringLiteral(" is already registered.  ") +
              QStringLiteral("HHRegister will not be run as no action need be taken."),
          vb::Information);
    return;
  }
  // A copy, because EnsureFileExists turns a bare name into a path in place, and the folder to
  // store is cut from that path.
  QString ruta = FileToRegister;
  if (!EnsureFileExists(ruta, false)) return;
  const qsizetype corte = ultimoSeparador(ruta);
  // The separator stays with the folder: "/ayuda/Velmora.chm" is stored as value "Velmora.chm"
  // with data "/ayuda/", which unir later joins without adding another.
  const QString carpeta = ruta.left(corte + 1);
  const QString nombre = ruta.mid(corte + 1);
  try {
    cRegistry r = claveAyuda();
    if (!r.KeyExists() && !r.CreateKey()) throw ErrorVB(cRegistry::kErrorEscritura, cRegistry::fuente(), QString());
    r.setValueKey(nombre);
    r.setValueType(REG_SZ);
    r.setValue(carpeta);
  } catch (const ErrorVB&) {
    aviso(QStringLiteral("HTML Help Class: HHRegister Error"), vb::Exclamation);
    HHCheckRegistry(nombre);
  }
}

// Removes the registry value and leaves the file alone. A failed delete gives no message, but the
// closing check reads the registry again, so regNombre_ is filled if the value is still there.
void HTMLHelp::HHUnRegister(const QString& FileToUnRegister) {
  if (FileToUnRegister.isEmpty()) return;
  if (!terminaEn(FileToUnRegister, QLatin1String("chm"))) {
    aviso(FileToUnRegister + QStringLiteral(" is not a valid HTML Help file."), vb::Exclamation);
    return;
  }
  HHCheckRegistry(FileToUnRegister);
  if (regNombre_.isEmpty()) {
    aviso(QStringLiteral("The file ") + FileToUnRegister + QStringLiteral(" is not registered.  ") +
              QStringLiteral("HHUnRegister will not be run as no action need be taken."),
          vb::Information);
    return;
  }
  const QString nombre = FileToUnRegister.mid(ultimoSeparador(FileToUnRegister) + 1);
  try {
    cRegistry r = claveAyuda();
    r.setValueKey(nombre);
    r.DeleteValue();
  } catch (const ErrorVB&) {
  }
  HHCheckRegistry(nombre);
}

// ---------------------------------------------------------------- versions

QString HTMLHelp::TextoVersion(int mayor, int menor, int compilacion, int revision) {
  // With a build there are four parts: (4, 74, 8702, 0) gives "4.74.8702.00". With a build of 0 or
  // less the third part is the revision in at least four digits: (4, 72, 0, 52) gives "4.72.0052".
  QString t = QString::number(mayor) + QLatin1Char('.') + digitos(menor, 2) + QLatin1Char('.');
  if (compilacion > 0)
    t += digitos(compilacion, 2) + QLatin1Char('.') + digitos(revision, 2);
  else
    t += digitos(revision, 4);
  return t;
}

// Looks for the exact four-part text, such as the "4.72.7290.00" that TextoVersion(4, 72, 7290, 0)
// gives; the same version without its last part is "unknown".
QString HTMLHelp::NombreVersionHH(const QString& version) {
  static const QHash<QString, QString> nombres = {
      {QStringLiteral("4.72.7290.00"), QStringLiteral("1.0")},
      {QStringLiteral("4.72.7323.00"), QStringLiteral("1.1")},
      {QStringLiteral("4.72.7325.00"), QStringLiteral("1.1a")},
      {QStringLiteral("4.72.8164.00"), QStringLiteral("1.1b")},
      {QStringLiteral("4.73.8252.00"), QStringLiteral("1.2")},
      {QStringLiteral("4.73.8412.00"), QStringLiteral("1.21")},
      {QStringLiteral("4.73.8474.00"), QStringLiteral("1.21a")},
      {QStringLiteral("4.73.8561.00"), QStringLiteral("1.22")},
      {QStringLiteral("4.74.8566.00"), QStringLiteral("1.3 Windows 2000 Beta")},
      {QStringLiteral("4.74.8637.00"), QStringLiteral("1.3 IE 5.5 Platform Preview Beta")},
      {QStringLiteral("4.74.8702.00"), QStringLiteral("1.3")},
  };
  return nombres.value(version.toLower(), QStringLiteral("unknown"));
}

// The match is exact here too, so "5.00.2919.800" and "5.00.2919.3800" are separate entries; two
// builds share the name "3.02".
QString HTMLHelp::NombreVersionIE(const QString& version) {
  static const QHash<QString, QString> nombres = {
      {QStringLiteral("4.70.1155.0000"), QStringLiteral("3.0")},
      {QStringLiteral("4.70.1158.0000"), QStringLiteral("3.0 OSR2")},
      {QStringLiteral("4.70.1215.0000"), QStringLiteral("3.02")},
      {QStringLiteral("4.70.1300.0000"), QStringLiteral("3.02")},
      {QStringLiteral("4.71.1008.3000"), QStringLiteral("4.0 PP2")},
      {QStringLiteral("4.71.1712.5000"), QStringLiteral("4.0")},
      {QStringLiteral("4.72.2106.7000"), QStringLiteral("4.01")},
      {QStringLiteral("4.72.3110.0300"), QStringLiteral("4.0 SP1")},
      {QStringLiteral("4.72.3612.1707"), QStringLiteral("4.0 SP2")},
      {QStringLiteral("5.00.0518.5000"), QStringLiteral("5.0 beta 1")},
      {QStringLiteral("5.00.0910.1308"), QStringLiteral("5.0 beta 2")},
      {QStringLiteral("5.00.2014.2130"), QStringLiteral("5.0")},
      {QStringLiteral("5.00.2314.1000"), QStringLiteral("5.0a (Office 2000)")},
      {QStringLiteral("5.00.2614.3500"), QStringLiteral("5.0b (Windows 98 SE)")},
      {QStringLiteral("5.00.2717.2000"), QStringLiteral("5.0c (Icon Security Issue Update)")},
      {QStringLiteral("5.00.2721.1400"), QStringLiteral("5.0d (ImportExport Favorites Issue Update)")},
      {QStringLiteral("5.00.2919.800"), QStringLiteral("5.x (Windows 2000 RC1, build 5.00.2072)")},
      {QStringLiteral("5.00.2919.3800"), QStringLiteral("5.x (Windows 2000 RC2, build 5.00.2128)")},
      {QStringLiteral("5.00.2919.6307"), QStringLiteral("5.01")},
      {QStringLiteral("5.50.3825.1300"), QStringLiteral("5.5 Platform Preview")},
  };
  return nombres.value(version.toLower(), QStringLiteral("unknown"));
}

// True only when both stored versions reach the minimum chosen by number: 16 to 26 for HTML Help,
// 256 to 275 for Internet Explorer. For 20 the minimum is "4.73.8252", so "4.73.8252.00" passes
// and "4.72.8164.00" fails. A number outside its table fails the check and sets that stored
// version to "unknown".
bool HTMLHelp::HHVerifyMinConfig(qint32 MinHHVersion, qint32 MinIEVersion) {
  static const QHash<qint32, QString> minimosHH = {
      {16, QStringLiteral("4.72.7290")}, {17, QStringLiteral("4.72.7323")}, {18, QStringLiteral("4.72.7325")},
      {19, QStringLiteral("4.72.8164.0")}, {20, QStringLiteral("4.73.8252")}, {21, QStringLiteral("4.73.8412")},
      {22, QStringLiteral("4.73.8474")}, {23, QStringLiteral("4.73.8561")}, {24, QStringLiteral("4.74.8566")},
      {25, QStringLiteral("4.74.8637")}, {26, QStringLiteral("4.74.8702")},
  };
  // 274 and 275 select the last two minimums, which no other code reaches.
  static const QHash<qint32, QString> minimosIE = {
      {256, QStringLiteral("4.70.1155")},      {257, QStringLiteral("4.70.1158")},
      {258, QStringLiteral("4.70.1215")},      {259, QStringLiteral("4.70.1300")},
      {260, QStringLiteral("4.71.1008.3")},    {261, QStringLiteral("4.71.1712.5")},
      {262, QStringLiteral("4.72.2106.7")},    {263, QStringLiteral("4.72.3110.03")},
      {264, QStringLiteral("4.72.3612.1707")}, {265, QStringLiteral("5.00.0518.5")},
      {266, QStringLiteral("5.00.0910.1308")}, {267, QStringLiteral("5.00.2014.213")},
      {268, QStringLiteral("5.00.2314.1000")}, {269, QStringLiteral("5.00.2614.3500")},
      {270, QStringLiteral("5.0.2717.2000")},  {271, QStringLiteral("5.00.2721.1400")},
      {272, QStringLiteral("5.00.2919.800")},  {273, QStringLiteral("5.00.2919.3800")},
      {274, QStringLiteral("5.00.2919.6307")}, {275, QStringLiteral("5.50.3825.1300")},
  };
  bool hh = false;
  bool ie = false;
  if (const auto it = minimosHH.constFind(MinHHVersion); it != minimosHH.constEnd())
    hh = alcanza(versionHH_, it.value());
  else
    versionHH_ = QStringLiteral("unknown");
  if (const auto it = minimosIE.constFind(MinIEVersion); it != minimosIE.constEnd())
    ie = alcanza(versionIE_, it.value());
  else
    versionIE_ = QStringLiteral("unknown");
  return hh && ie;
}
