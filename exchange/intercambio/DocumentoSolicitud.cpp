#include "intercambio/DocumentoSolicitud.h"

#include <QVector>

#include <sstream>

#include "cifrado/clsEncriptor.h"
#include "clsRecordset.h"
#include "intercambio/FormasValorIntercambio.h"
#include "intercambio/ColumnasEsquema.h"

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

// A character XML 1.0 can carry.
bool caracterValido(char32_t c) {
  if (c == 0x9 || c == 0xA || c == 0xD) return true;
  if (c < 0x20) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c == 0xFFFE || c == 0xFFFF) return false;
  return c <= 0x10FFFF;
}

bool textoValido(const QString& s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c.isHighSurrogate()) {
      if (i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate()) return false;
      ++i;
      continue;
    }
    if (c.isLowSurrogate() || !caracterValido(c.unicode())) return false;
  }
  return true;
}

// A name an element can take: a letter or "_" first, then letters, digits,
// "_", "-" and ".". The record sets' own column names always are.
bool nombreValido(const QString& n) {
  if (n.isEmpty()) return false;
  for (qsizetype i = 0; i < n.size(); ++i) {
    const QChar c = n.at(i);
    const bool letra = c.isLetter() || c == QLatin1Char('_');
    if (i == 0 ? !letra : !(letra || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.'))) return false;
  }
  return !n.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

// One column of a record as every row writes it.
struct Columna {
  int indice = 0;
  std::string nombre;
  std::string tipo;
  int tipoADO = 0;
  bool clave = false;
  bool auto_ = false;
};

// The column's type number as the recordset gives it. Where the engines'
// drivers tell a column of the shipped schema apart (SQLite keeps dates as
// text and gives every whole number and flag as an integer), the type its
// script declares decides, as MariaDB's recordset reports it, so that both
// engines send the same type and form.
int tipoColumna(const clsRecordset& rs, const QString& n) {
  const QString declarado = ColumnasEsquema::TipoDeclarado(rs.Tabla(), n);
  if (declarado == QLatin1String("datetime") || declarado == QLatin1String("smalldatetime") ||
      declarado == QLatin1String("date") || declarado == QLatin1String("time"))
    return clsRecordset::adDBTimeStamp;
  if (declarado == QLatin1String("bit")) return clsRecordset::adBoolean;
  if (declarado == QLatin1String("smallint") || declarado == QLatin1String("tinyint")) return clsRecordset::adSmallInt;
  if (declarado == QLatin1String("int")) return clsRecordset::adInteger;
  if (declarado == QLatin1String("bigint")) return clsRecordset::adBigInt;
  return rs.Tipo(n);
}

bool prepararColumnas(clsRecordset& rs, const QString& tabla, QVector<Columna>& columnas, int& claves,
                      QString& nombreAuto, QString* error) {
  if (rs.Tabla().isEmpty()) rs.EstablecerTabla(tabla);
  QStringList llave = rs.ColumnasClave();
  for (QString& c : llave) c = c.toLower();
  const QString identidad = ColumnasEsquema::Identidad(rs.Tabla()).toLower();
  columnas.clear();
  claves = 0;
  nombreAuto.clear();
  for (int i = 0; i < rs.NumeroCampos(); ++i) {
    const QString n = rs.NombreCampo(i);
    if (n.compare(QLatin1String("RWVS"), Qt::CaseInsensitive) == 0) continue;
    if (!nombreValido(n)) {
      if (error) *error = QStringLiteral("La columna \"%1\" no puede enviarse: su nombre no es válido.").arg(n);
      return false;
    }
    Columna c;
    c.indice = i;
    c.nombre = utf8(n);
    c.tipoADO = tipoColumna(rs, n);
    c.tipo = std::to_string(c.tipoADO);
    c.clave = llave.contains(n.toLower());
    c.auto_ = !identidad.isEmpty() && n.toLower() == identidad;
    if (c.clave) ++claves;
    if (c.clave && c.auto_) nombreAuto = n;
    columnas << c;
  }
  return true;
}

void escribirFila(pugi::xml_node e, const clsRecordset& rs, const QVector<Columna>& columnas) {
  for (const Columna& c : columnas) {
    pugi::xml_node f = e.append_child(c.nombre.c_str());
    f.append_attribute("T").set_value(c.tipo.c_str());
    const QVariant v = rs.Valor(c.indice);
    const bool nulo = v.isNull() || !v.isValid();
    if (nulo) f.append_attribute("EsNull").set_value("true");
    if (c.clave) f.append_attribute("EsClave").set_value("true");
    if (c.auto_) f.append_attribute("EsAuto").set_value("true");
    if (!nulo) DocumentoSolicitud::EstablecerTexto(f, FormasValorIntercambio::TextoCampo(v, c.tipoADO));
  }
}

pugi::xml_node elemento(pugi::xml_node padre, const QString& tabla, const OpcionesRegistro& o) {
  pugi::xml_node e = padre.append_child("Elemento");
  e.append_attribute("Nombre").set_value(utf8(tabla).c_str());
  if (!o.tablaHija.isEmpty()) e.append_attribute("TablaHija").set_value(utf8(o.tablaHija).c_str());
  return e;
}

void cerrarElemento(pugi::xml_node e, const OpcionesRegistro& o, int claves, const QString& nombreAuto) {
  if (o.IgnorarError) e.append_attribute("IgnorarError").set_value("true");
  if (o.SkipPunto) e.append_attribute("SkipClavePunto").set_value("true");
  e.append_attribute("Claves").set_value(claves);
  if (!nombreAuto.isEmpty()) {
    e.append_attribute("TieneAutoIncremento").set_value("true");
    e.append_attribute("NombreCampoAutoIncremento").set_value(utf8(nombreAuto).c_str());
  }
  if (o.ForzarCampoInstanciaDB) e.append_attribute("ForzarCampoInstanciaDB").set_value("true");
}

}  // namespace

DocumentoSolicitud::DocumentoSolicitud() = default;

void DocumentoSolicitud::EstablecerTexto(pugi::xml_node nodo, const QString& texto) {
  if (textoValido(texto)) {
    nodo.text().set(utf8(texto).c_str());
    return;
  }
  QString limpio;
  limpio.reserve(texto.size());
  for (const QChar c : texto)
    if (c.unicode() >= 32) limpio += c;
  if (textoValido(limpio)) nodo.text().set(utf8(limpio).c_str());
}

QString DocumentoSolicitud::TextoVersion(qint16 major, qint16 minor, qint16 revision) {
  return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QStringLiteral(" RC") +
         QString::number(revision);
}

QString DocumentoSolicitud::TextoClave(const EncabezadoSolicitud& e) {
  const QStringList partes = {e.funcion,
                              e.companiaActual,
                              QString::number(e.fecha.year()),
                              QString::number(e.fecha.month()),
                              QString::number(e.fecha.day()),
                              e.instanciaDB,
                              QString::number(e.major),
                              QString::number(e.minor),
                              QString::number(e.revision),
                              QString::number(e.versionDB),
                              e.sesion};
  return partes.join(QLatin1Char(' '));
}

void DocumentoSolicitud::IniciarDocumento(const EncabezadoSolicitud& e) {
  doc_.reset();
  pugi::xml_node pi = doc_.append_child(pugi::node_declaration);
  pi.append_attribute("version").set_value("1.0");
  raiz_ = doc_.append_child("reportevelmora");
  encabezado_ = raiz_.append_child("encabezado");
  const auto valor = [this](const char* nombre, const QString& texto) {
    EstablecerTexto(encabezado_.append_child(nombre), texto);
  };
  valor("fecha", FormasValorIntercambio::FechaEncabezado(e.fecha));
  valor("lote", QString::number(e.lote));
  valor("sesion", e.sesion);
  valor("instanciadb", e.instanciaDB);
  valor("cliente", e.cliente);
  valor("sede", e.sede);
  valor("inventario", e.inventario);
  valor("funcion", e.funcion);
  valor("major", QString::number(e.major));
  valor("minor", QString::number(e.minor));
  valor("revision", QString::number(e.revision));
  valor("db", QString::number(e.versionDB));
  valor("iva", FormasValorIntercambio::Numero(e.iva));
  valor("LCID", QString::number(FormasValorIntercambio::kLCID));
  valor("clave", clsEncriptor().Encrypt(TextoClave(e)));
  valor("versionvelmoracliente", TextoVersion(e.major, e.minor, e.revision));
  valor("descripcioncliente", e.descripcionCliente);
  valor("codigoelementoactual", e.codigoElementoActual);
  predata_ = raiz_.append_child("predata");
  contenido_ = raiz_.append_child("contenido");
}

pugi::xml_node DocumentoSolicitud::AgregarGrupo(pugi::xml_node padre, const QString& nombre) {
  return padre.append_child(utf8(nombre).c_str());
}

pugi::xml_node DocumentoSolicitud::AgregarValor(pugi::xml_node padre, const QString& nombre, const QString& texto) {
  pugi::xml_node n = padre.append_child(utf8(nombre).c_str());
  EstablecerTexto(n, texto);
  return n;
}

pugi::xml_node DocumentoSolicitud::AgregarValor(pugi::xml_node padre, const QString& nombre, const Monto& numero) {
  return AgregarValor(padre, nombre, FormasValorIntercambio::Numero(numero));
}

pugi::xml_node DocumentoSolicitud::AgregarValor(pugi::xml_node padre, const QString& nombre, qint64 numero) {
  return AgregarValor(padre, nombre, QString::number(numero));
}

bool DocumentoSolicitud::AgregarRegistro(pugi::xml_node padre, clsRecordset& rs, const QString& tabla,
                                         const OpcionesRegistro& opciones, QString* error) {
  if (!rs.EstaAbierto() || rs.Eof() || rs.Bof()) return false;
  QVector<Columna> columnas;
  int claves = 0;
  QString nombreAuto;
  if (!prepararColumnas(rs, tabla, columnas, claves, nombreAuto, error)) return false;
  pugi::xml_node e = elemento(padre, tabla, opciones);
  escribirFila(e, rs, columnas);
  cerrarElemento(e, opciones, claves, nombreAuto);
  return true;
}

int DocumentoSolicitud::AgregarRegistros(pugi::xml_node padre, clsRecordset& rs, const QString& tabla,
                                         const OpcionesRegistro& opciones, QString* error) {
  if (!rs.EstaAbierto()) return -1;
  QVector<Columna> columnas;
  int claves = 0;
  QString nombreAuto;
  if (!prepararColumnas(rs, tabla, columnas, claves, nombreAuto, error)) return -1;
  int n = 0;
  for (; !rs.Eof(); rs.MoveNext(), ++n) {
    pugi::xml_node e = elemento(padre, tabla, opciones);
    escribirFila(e, rs, columnas);
    cerrarElemento(e, opciones, claves, nombreAuto);
  }
  return n;
}

QByteArray DocumentoSolicitud::Texto() const {
  std::ostringstream s;
  doc_.save(s, "", pugi::format_raw, pugi::encoding_utf8);
  const std::string t = s.str();
  return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
}
