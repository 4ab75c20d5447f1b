/*
 * Moves report configurations between their collection and an XML file. Reading goes from Leer to
 * LeerContenido, where leerNodo turns each element into a record that is then registered over the
 * stored entry. Writing starts in GuardarConfiguracionReportes, which acts only on a modified
 * state, and goes through Escribir to Componer and agregarNodo. agregarNodo and leerNodo must
 * agree on attribute names and value forms, so a field added to one needs its counterpart in the
 * other. Read failures come back in Lectura, write failures as false with a reason.
 */
#include "ArchivoConfiguracionReportes.h"

#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include "CadenasReportes.h"
#include "ConfiguracionReportes.h"
#include "EstadoReportes.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"

#ifndef ZEL_REPORTES_VERSION
// Used when the build defines no version. It has to be a string literal, because Version() passes
// it to QStringLiteral.
#define ZEL_REPORTES_VERSION "1.0"
#endif

Q_LOGGING_CATEGORY(lcArchivoConfiguracionReportes, "velmora.reportes.configuracion")

namespace {

// Beyond this the file is not a configuration file of ours.
constexpr qint64 kTamanoMaximo = 16 * 1024 * 1024;

std::string utf8(const QString& t) { return t.toStdString(); }
QString texto(const pugi::xml_attribute& a) { return QString::fromUtf8(a.value()); }

// The strict attributes in leerNodo are true only for "-1", so this form cannot become "1" without
// changing the reader.
const char* logico(bool v) { return v ? "-1" : "0"; }

// Takes a whole decimal number within the limits, and leaves salida alone on failure. "12x" is
// refused because fin stops at the x, and empty text is refused at once. The limits must fit in 32
// bits, as the value is cast after the check.
bool entero(const char* texto, qint64 minimo, qint64 maximo, qint32& salida) {
  if (!texto || !*texto) return false;
  // strtoll sets errno on overflow but does not clear it, so an old error would otherwise refuse a
  // good number.
  errno = 0;
  char* fin = nullptr;
  const long long v = std::strtoll(texto, &fin, 10);
  if (errno != 0 || !fin || *fin != '\0' || v < minimo || v > maximo) return false;
  salida = static_cast<qint32>(v);
  return true;
}

// A number is true when it is not zero; the words True and False too.
bool logicoAmplio(const char* texto, bool& salida) {
  const QString t = QString::fromUtf8(texto).trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
    salida = true;
    return true;
  }
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
    salida = false;
    return true;
  }
  bool ok = false;
  // Here "2" and "-1" are true and "0" is false, while empty text or "1.5" fails.
  const qlonglong n = t.toLongLong(&ok);
  if (!ok) return false;
  salida = n != 0;
  return true;
}

void agregarNodo(pugi::xml_node raiz, const typeConfiguracionReporte& c) {
  // Each element goes in front of the earlier ones: entries A, B, C are written as C, B, A.
  // Reading puts each record first in the collection, so taking C, then B, then A gives back the
  // order A, B, C.
  pugi::xml_node e = raiz.prepend_child("Reporte");
  auto txt = [&](const char* nombre, const QString& v) { e.append_attribute(nombre).set_value(utf8(v).c_str()); };
  auto num = [&](const char* nombre, qint32 v) { e.append_attribute(nombre).set_value(std::to_string(v).c_str()); };
  auto log = [&](const char* nombre, bool v) { e.append_attribute(nombre).set_value(logico(v)); };
  // Tray, orientation and paper size are kept only together with a named Windows printer. Without
  // a name -1 is written, and leerNodo applies the same rule.
  const bool sinImpresora = c.NombreImpresora_Windows.isEmpty();
  txt("id", c.Clave);
  txt("Modulo", c.Modulo);
  txt("Nombre", c.NombreReporte);
  log("DOSPausaPaginas", c.PaginaDOS_PausaEntrePaginas);
  log("ModoDOS", c.Soporta_ModoImpresora_DOS);
  log("ModoWIN", c.Soporta_ModoImpresora_Windows);
  num("EmulacionDOS", c.EmulacionImpresora_DOS);
  num("SeleccionModo", static_cast<qint32>(c.PreferirVersion));
  txt("RutaTplDOS", c.RutaPlantilla_DOS);
  txt("RutaTplWIN", c.RutaPlantilla_Windows);
  txt("PrnDOS", c.NombreImpresora_DOS);
  txt("PrnWIN", c.NombreImpresora_Windows);
  num("PreferirBandeja_Windows", sinImpresora ? -1 : c.PreferirBandeja_Windows);
  num("PreferirOrientacion_Windows", sinImpresora ? -1 : c.PreferirOrientacion_Windows);
  num("PreferirTamanoPapel_Windows", sinImpresora ? -1 : c.PreferirTamanoPapel_Windows);
  num("DOS_AlturaPagina", c.PaginaDOS_AlturaPagina);
  num("DOS_MargenSuperior", c.PaginaDOS_MargenSuperior);
  num("DOS_MargenInferior", c.PaginaDOS_MargenInferior);
  num("DOS_Encabezado", c.PaginaDOS_Encabezado);
  num("DOS_PiePagina", c.PaginaDOS_PiePagina);
  num("DOS_Identar", c.PaginaDOS_MargenIdentar);
  log("DOS_HojasSueltas", c.PaginaDOS_HojasSueltas);
  log("PedirImpresoraDOS", c.PedirImpresora_DOS);
  log("PedirImpresoraWindows", c.PedirImpresora_Windows);
  num("CalidadImpresion_Windows", c.CalidadImpresion_Windows);
  num("NumeroCopias_DOS", c.NumeroCopias_DOS);
  num("NumeroCopias_Windows", c.NumeroCopias_Windows);
  log("CopiasIntercaladas_DOS", c.CopiasIntercaladas_DOS);
  log("CopiasIntercaladas_Windows", c.CopiasIntercaladas_Windows);
}

// One element into a record; the name of the first attribute that could
// not be taken in *fallo.
bool leerNodo(const pugi::xml_node& e, typeConfiguracionReporte& t, QString* fallo) {
  // The record starts from prepared values, so an attribute that is absent keeps its starting
  // value and is no error. On failure the record is left half filled and the caller has to drop
  // it.
  ConfiguracionReportes::PrepararTipoConfiguracionReportes(QString(), QString(), t);
  t.DefaultNombrePlantilla.clear();
  t.IndiceLista = 0;
  t.NumeroCopias_DOS = 0;
  t.NumeroCopias_Windows = 0;
  t.CopiasIntercaladas_DOS = false;
  t.CopiasIntercaladas_Windows = false;

  const std::pair<const char*, QString*> textos[] = {
      {"id", &t.Clave},           {"Modulo", &t.Modulo},           {"Nombre", &t.NombreReporte},
      {"RutaTplDOS", &t.RutaPlantilla_DOS}, {"RutaTplWIN", &t.RutaPlantilla_Windows},
      {"PrnDOS", &t.NombreImpresora_DOS},   {"PrnWIN", &t.NombreImpresora_Windows},
  };
  // A present but empty attribute empties the field, unlike an absent one.
  for (const auto& [nombre, campo] : textos)
    if (auto a = e.attribute(nombre)) *campo = texto(a);

  const std::pair<const char*, qint32*> enteros[] = {
      {"EmulacionDOS", &t.EmulacionImpresora_DOS},
      {"DOS_AlturaPagina", &t.PaginaDOS_AlturaPagina},
      {"DOS_MargenSuperior", &t.PaginaDOS_MargenSuperior},
      {"DOS_MargenInferior", &t.PaginaDOS_MargenInferior},
      {"DOS_Encabezado", &t.PaginaDOS_Encabezado},
      {"DOS_PiePagina", &t.PaginaDOS_PiePagina},
      {"DOS_Identar", &t.PaginaDOS_MargenIdentar},
      {"CalidadImpresion_Windows", &t.CalidadImpresion_Windows},
      {"NumeroCopias_DOS", &t.NumeroCopias_DOS},
      {"NumeroCopias_Windows", &t.NumeroCopias_Windows},
  };
  // Any 32-bit value passes here, negative ones too; the first attribute that fails ends the
  // reading of the element.
  for (const auto& [nombre, campo] : enteros)
    if (auto a = e.attribute(nombre); a && !entero(a.value(), INT_MIN, INT_MAX, *campo)) {
      *fallo = QString::fromLatin1(nombre);
      return false;
    }
  if (auto a = e.attribute("SeleccionModo")) {
    qint32 modo = 0;
    // The range is checked before the cast, so PreferirVersion never gets a number outside
    // eUsarVersionDOS to ePreguntar.
    if (!entero(a.value(), eUsarVersionDOS, ePreguntar, modo)) {
      *fallo = QStringLiteral("SeleccionModo");
      return false;
    }
    t.PreferirVersion = static_cast<enumPreferenciasOpcionReporte>(modo);
  }

  const std::pair<const char*, bool*> amplios[] = {
      {"DOSPausaPaginas", &t.PaginaDOS_PausaEntrePaginas},
      {"ModoDOS", &t.Soporta_ModoImpresora_DOS},
      {"ModoWIN", &t.Soporta_ModoImpresora_Windows},
  };
  for (const auto& [nombre, campo] : amplios)
    if (auto a = e.attribute(nombre); a && !logicoAmplio(a.value(), *campo)) {
      *fallo = QString::fromLatin1(nombre);
      return false;
    }
  // These were always written -1 or 0: only -1 is true.
  const std::pair<const char*, bool*> estrictos[] = {
      {"DOS_HojasSueltas", &t.PaginaDOS_HojasSueltas},
      {"PedirImpresoraDOS", &t.PedirImpresora_DOS},
      {"PedirImpresoraWindows", &t.PedirImpresora_Windows},
      {"CopiasIntercaladas_DOS", &t.CopiasIntercaladas_DOS},
      {"CopiasIntercaladas_Windows", &t.CopiasIntercaladas_Windows},
  };
  // No text is refused here: "1" or "True" simply reads as false, although logicoAmplio would take
  // both as true.
  for (const auto& [nombre, campo] : estrictos)
    if (auto a = e.attribute(nombre)) *campo = std::string(a.value()) == "-1";

  // Values from -4 to -1 stay and anything else becomes -3; both 0 and 600 end as -3.
  if (t.CalidadImpresion_Windows > -1 || t.CalidadImpresion_Windows < -4) t.CalidadImpresion_Windows = -3;

  const std::pair<const char*, qint32*> papel[] = {
      {"PreferirBandeja_Windows", &t.PreferirBandeja_Windows},
      {"PreferirTamanoPapel_Windows", &t.PreferirTamanoPapel_Windows},
      {"PreferirOrientacion_Windows", &t.PreferirOrientacion_Windows},
  };
  // This has to follow the reading of the texts, because it depends on PrnWIN. With no printer
  // name the attribute is not even parsed, so a bad value in it does not cost the element.
  for (const auto& [nombre, campo] : papel) {
    *campo = -1;
    if (t.NombreImpresora_Windows.isEmpty()) continue;
    if (auto a = e.attribute(nombre); a && !entero(a.value(), INT_MIN, INT_MAX, *campo)) {
      *fallo = QString::fromLatin1(nombre);
      return false;
    }
  }
  return true;
}

}  // namespace

QString ArchivoConfiguracionReportes::RutaPredeterminada() {
  clsZelVuzazir vuzazir;
  QString carpeta = vuzazir.RutaArchivoDatos(true);
  // Adds a separator only where one is needed: "/datos" and "/datos/" both give
  // "/datos/Zel_Reportes.dat". An empty folder leaves the bare file name, relative to the current
  // directory.
  if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')) && !carpeta.endsWith(QLatin1Char('\\')))
    carpeta += QLatin1Char('/');
  return carpeta + QStringLiteral("Zel_Reportes.dat");
}

QString ArchivoConfiguracionReportes::Version() { return QStringLiteral(ZEL_REPORTES_VERSION); }

ArchivoConfiguracionReportes::Lectura ArchivoConfiguracionReportes::Leer(const QString& ruta,
                                                                        ColeccionConfiguraciones& coleccion) {
  Lectura r;
  QFile f(ruta);
  // A missing file is no failure: leido stays false, error stays empty and nothing is logged.
  if (!f.exists()) return r;
  if (!f.open(QIODevice::ReadOnly)) {
    r.error = QStringLiteral("no se pudo abrir: ") + f.errorString();
  } else if (f.size() > kTamanoMaximo) {
    // The size is tested before readAll, so an oversized file is not loaded into memory.
    // LeerContenido tests again for callers that bring their own bytes.
    r.error = QStringLiteral("el archivo es demasiado grande para ser uno de configuración");
  } else {
    r = LeerContenido(f.readAll(), coleccion);
    // An error can also come with leido true, when some elements were refused; the warning below
    // therefore gives the number that were taken.
    if (r.error.isEmpty()) return r;
  }
  qCWarning(lcArchivoConfiguracionReportes).noquote()
      << "Configuración de reportes" << QDir::toNativeSeparators(ruta) << ":" << r.error
      << "; se tomaron" << r.registradas
      << "configuraciones del archivo y las demás quedan como estaban.";
  return r;
}

ArchivoConfiguracionReportes::Lectura ArchivoConfiguracionReportes::LeerContenido(
    const QByteArray& contenido, ColeccionConfiguraciones& coleccion) {
  Lectura r;
  if (contenido.size() > kTamanoMaximo) {
    r.error = QStringLiteral("el contenido es demasiado grande para ser uno de configuración");
    return r;
  }
  pugi::xml_document doc;
  // The declaration is kept as a node of the tree; document_element passes over it to reach the
  // root.
  const pugi::xml_parse_result p =
      doc.load_buffer(contenido.constData(), static_cast<size_t>(contenido.size()),
                      pugi::parse_default | pugi::parse_declaration, pugi::encoding_auto);
  if (!p) {
    r.error = QStringLiteral("no es un documento XML válido (%1, posición %2)")
                  .arg(QString::fromUtf8(p.description()))
                  .arg(static_cast<qint64>(p.offset));
    return r;
  }
  const pugi::xml_node raiz = doc.document_element();
  if (!raiz) {
    r.error = QStringLiteral("el documento no tiene elemento raíz");
    return r;
  }
  // From here the document counts as read, even if every element in it is refused.
  r.leido = true;
  QStringList fallos;
  int indice = 0;
  for (pugi::xml_node e = raiz.first_child(); e; e = e.next_sibling()) {
    // Nodes that are not elements are skipped before counting, so the number in an error message
    // is the position among the elements. The name of an element is not checked.
    if (e.type() != pugi::node_element) continue;
    ++indice;
    typeConfiguracionReporte t;
    QString atributo;
    if (!leerNodo(e, t, &atributo)) {
      fallos << QStringLiteral("elemento %1 (%2): valor no válido en %3")
                    .arg(indice)
                    .arg(QString::fromUtf8(e.attribute("id").value()), atributo);
      // A refused element costs only itself, and the stored entry of its key stays as it was.
      continue;
    }
    // What the file never holds stays as the stored entry has it: a fixed
    // design stays fixed (and takes no template), a subreport stays one,
    // and the default template name is not lost.
    if (const auto previa = coleccion.Buscar(t.Clave)) {
      t.EsSubReporte = previa->EsSubReporte;
      t.EsModificable_Windows = previa->EsModificable_Windows;
      t.DefaultNombrePlantilla = previa->DefaultNombrePlantilla;
      t.IndiceLista = previa->IndiceLista;
    }
    // Has to come after the stored marks are restored, since the file itself does not say whether
    // a design is fixed.
    if (!t.EsModificable_Windows) t.RutaPlantilla_Windows.clear();
    coleccion.Registrar(t, true);
    ++r.registradas;
  }
  if (!fallos.isEmpty()) r.error = fallos.join(QStringLiteral("; "));
  return r;
}

QByteArray ArchivoConfiguracionReportes::Componer(const ColeccionConfiguraciones& coleccion) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("UTF-8");
  pugi::xml_node raiz = doc.append_child("Reportes");
  raiz.append_attribute("version").set_value(ZEL_REPORTES_VERSION);
  for (const auto& c : coleccion.Entradas())
    if (!c.EsSubReporte) agregarNodo(raiz, c);
  // pugixml hands over the text in pieces, possibly over several calls, so each piece is appended
  // to the bytes already gathered.
  struct Escritor : pugi::xml_writer {
    QByteArray datos;
    void write(const void* d, size_t n) override { datos.append(static_cast<const char*>(d), static_cast<qsizetype>(n)); }
  } escritor;
  doc.save(escritor, "  ", pugi::format_default, pugi::encoding_utf8);
  return escritor.datos;
}

bool ArchivoConfiguracionReportes::Escribir(const QString& ruta, const ColeccionConfiguraciones& coleccion,
                                            QString* error, int esperaMs) {
  // The common exit for failures: passes the reason on if the caller wants it, logs it with the
  // path and gives false.
  auto fallar = [&](const QString& motivo) {
    if (error) *error = motivo;
    qCWarning(lcArchivoConfiguracionReportes).noquote()
        << "No se guardó la configuración de reportes en" << QDir::toNativeSeparators(ruta) << ":" << motivo;
    return false;
  };
  const QFileInfo info(ruta);
  // The folder comes first, because both the lock file and the temporary file are created in it.
  if (!QDir().mkpath(info.absolutePath())) return fallar(QStringLiteral("no se pudo crear la carpeta"));
  // Composed before the lock is requested, so other programs wait only for the write itself.
  const QByteArray datos = Componer(coleccion);
  // Another program may be writing the same file: wait for it, then
  // replace the file whole.
  QLockFile cerrojo(ruta + QStringLiteral(".lock"));
  // A lock older than 60 seconds may be taken as abandoned, so a program that died while saving
  // does not block the others for good.
  cerrojo.setStaleLockTime(60000);
  if (!cerrojo.tryLock(esperaMs)) return fallar(QStringLiteral("otro programa lo está guardando"));
  // Declared after the lock and so destroyed before it: the lock is still held while the save file
  // finishes or is discarded.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return fallar(f.errorString());
  if (f.write(datos) != datos.size()) {
    // A short write drops the temporary file. The target is replaced only by commit(), so the old
    // content survives every failure up to there.
    f.cancelWriting();
    return fallar(f.errorString());
  }
  if (!f.commit()) return fallar(f.errorString());
  return true;
}

bool ArchivoConfiguracionReportes::GuardarConfiguracionReportes(EstadoReportes& estado, const QString& ruta,
                                                                const QString& tituloProducto) {
  if (!estado.ConfiguracionModificada()) return true;
  if (Escribir(ruta, estado.Configuraciones())) {
    // The mark is cleared only after a successful write; after a failure it stays, and a later
    // call tries again.
    estado.ConfiguracionModificada(false);
    return true;
  }
  // The user sees two fixed texts and the path. The precise reason is only in the log, since no
  // error pointer was passed to Escribir.
  ServicioMensajes::MsgBox(CadenasReportes::texto(45193) + QStringLiteral("\r\n\r\n") + CadenasReportes::texto(45194) +
                               QStringLiteral("\r\n") + QDir::toNativeSeparators(ruta),
                           vb::Critical, tituloProducto);
  return false;
}
