#include "sincronizacion/clsDatosTransporteXML.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "errores/ErroresZel.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

const QString clsDatosTransporteXML::kTextoNoAbre = QStringLiteral("Error al intentar abrir archivo de transporte");
const QString clsDatosTransporteXML::kTextoAplicadoAntes = QStringLiteral(
    "Este archivo de transporte fue aplicado a este sistema en una ocasión anterior y no se puede repetir el "
    "proceso");
const QString clsDatosTransporteXML::kTituloAplicadoAntes = QStringLiteral("No se puede aplicar archivo");
const QString clsDatosTransporteXML::kTextoIncompatible =
    QStringLiteral("Este archivo de transporte no contiene datos que correspondan con la función solicitada");
const QString clsDatosTransporteXML::kTituloIncompatible = QStringLiteral("Archivo de transporte incompatible");

namespace {

// The register's columns hold this much of a class or an instance.
constexpr qsizetype kLargoRegistro = 50;

// Every piece of text under the node, in document order (the text of an
// element as the document shows it).
QString textoDe(pugi::xml_node n) {
  QByteArray t;
  for (pugi::xml_node h = n.first_child(); h; h = h.next_sibling()) {
    if (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata)
      t += h.value();
    else if (h.type() == pugi::node_element)
      t += textoDe(h).toUtf8();
  }
  return QString::fromUtf8(t);
}

}  // namespace

bool clsDatosTransporteXML::AbrirDatos(const QString& Ruta, bool Avisar) {
  rutaXML_ = Ruta;
  QByteArray contenido;
  bool leido = false;
  try {
    QFile f(Ruta);
    const QFileInfo info(Ruta);
    // A missing file, a folder or one too large to be a transport file is
    // simply not one; a file that exists and cannot be read is an error.
    if (info.isFile() && info.size() <= kTamanoMaximo) {
      if (!f.open(QIODevice::ReadOnly)) {
        ErroresZel::MostrarERRExt(static_cast<int>(f.error()), QStringLiteral("Error"),
                                  QStringLiteral("Cargar archivo de transporte"));
        return false;
      }
      contenido = f.readAll();
      leido = f.error() == QFileDevice::NoError;
      if (!leido) {
        ErroresZel::MostrarERRExt(static_cast<int>(f.error()), QStringLiteral("Error"),
                                  QStringLiteral("Cargar archivo de transporte"));
        return false;
      }
    }
  } catch (const std::exception&) {
    ErroresZel::MostrarERRExt(7, QStringLiteral("Error"), QStringLiteral("Cargar archivo de transporte"));
    return false;
  }
  const bool ok = leido && cargar(contenido) && VerificarEstructura();
  if (!ok && Avisar) ServicioMensajes::MsgBox(kTextoNoAbre, vb::Exclamation, Seguridad::NombreProducto());
  return ok;
}

bool clsDatosTransporteXML::AbrirContenido(const QByteArray& contenido, bool Avisar) {
  const bool ok = contenido.size() <= kTamanoMaximo && cargar(contenido) && VerificarEstructura();
  if (!ok && Avisar) ServicioMensajes::MsgBox(kTextoNoAbre, vb::Exclamation, Seguridad::NombreProducto());
  return ok;
}

bool clsDatosTransporteXML::cargar(const QByteArray& contenido) {
  documento_.reset();
  // The default parse keeps no DOCTYPE and expands only the five XML
  // entities: nothing outside the file is ever read.
  const pugi::xml_parse_result r =
      documento_.load_buffer(contenido.constData(), static_cast<size_t>(contenido.size()), pugi::parse_default);
  cargado_ = static_cast<bool>(r);
  return cargado_;
}

bool clsDatosTransporteXML::VerificarEstructura() {
  instancia_.clear();
  const pugi::xml_node raiz = documento_.child("TransporteVelmoraSystems");
  if (!raiz) return false;
  const pugi::xml_node meta = raiz.child("Meta");
  if (!meta || !raiz.child("Contenido")) return false;
  const pugi::xml_node instancia = meta.child("Instancia");
  if (!instancia) return false;
  const QString texto = textoDe(instancia);
  // A file the register could not tell from others, or whose texts do not
  // fit it, cannot be applied.
  if (texto.trimmed().isEmpty() || texto.size() > kLargoRegistro) return false;
  instancia_ = texto;
  const pugi::xml_node clase = meta.child("Clase");
  if (!clase) return false;
  const QString c = textoDe(clase);
  if (c.size() > kLargoRegistro) return false;
  clase_ = c;
  return true;
}

bool clsDatosTransporteXML::ClaseOK(const QString& Valor, bool AvisarError) {
  if (Valor.compare(clase_, Qt::CaseInsensitive) == 0) return true;
  if (AvisarError) ServicioMensajes::MsgBox(kTextoIncompatible, vb::Exclamation, kTituloIncompatible);
  return false;
}

bool clsDatosTransporteXML::registrado(bool* exito) {
  if (exito) *exito = false;
  if (instancia_.isEmpty()) return false;
  clsRecordset rs;
  const bool abierto = db_.AbrirRsParam(rs,
                                        QStringLiteral("SELECT idArchivo FROM ArchivosTransporteXML WHERE Instancia = "
                                                       "? AND Clase = ? AND PermitirReaplicar = ") +
                                            db_.Sintaxis().sFalse(),
                                        {instancia_, clase_}, {.soloAvance = true, .avisarError = false});
  if (exito) *exito = abierto;
  return abierto && !rs.Eof();
}

bool clsDatosTransporteXML::DuplicadoOK(bool Avisar) {
  // A register that cannot be read does not stop the application: the
  // registration's unique key still refuses a second one.
  if (!registrado()) return true;
  if (Avisar) ServicioMensajes::MsgBox(kTextoAplicadoAntes, vb::Exclamation, kTituloAplicadoAntes);
  return false;
}

bool clsDatosTransporteXML::AbrirDatosYVerificar(const QString& Ruta, const QString& Clase, bool Avisar) {
  return AbrirDatos(Ruta, Avisar) && DuplicadoOK(Avisar) && ClaseOK(Clase, Avisar);
}

pugi::xml_node clsDatosTransporteXML::SeleccionarNodoContenido(const QString& Ruta) const {
  if (!cargado_) return {};
  const pugi::xml_node contenido = documento_.document_element().child("Contenido");
  if (!contenido) return {};
  try {
    return contenido.select_node(Ruta.toUtf8().constData()).node();
  } catch (const std::exception&) {
    return {};
  }
}

bool clsDatosTransporteXML::RegistrarEnDB() {
  error_.clear();
  if (instancia_.isEmpty()) {
    error_ = kTextoNoAbre;
    return false;
  }
  bool leido = false;
  if (registrado(&leido)) {
    error_ = kTextoAplicadoAntes;
    return false;
  }
  qint32 filas = 0;
  const QString usuario = UsuarioActual::nombre();
  if (db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ArchivosTransporteXML (Clase, Instancia, AbiertoPor) VALUES (?, ?, ?)"), &filas,
          {clase_, instancia_, usuario.isEmpty() ? QVariant() : QVariant(usuario)}, {.avisarError = false}) &&
      filas == 1)
    return true;
  // Most often the other station's registration, kept first by the unique
  // key; the caller tells after its rollback (DuplicadoOK).
  error_ = QStringLiteral("No se pudo registrar el archivo de transporte como aplicado: ") +
           db_.UltimoError().text();
  return false;
}
