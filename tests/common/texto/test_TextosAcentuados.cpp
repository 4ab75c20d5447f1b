// The program's own captions and messages are written with the accents
// Spanish needs. The sources are read as they stand: the string tables
// (cadenas.tsv) line by line, and in the C++ sources every literal of a
// line that shows a text to the user (a message box, a label, a caption, a
// menu entry, a window title, ...). A literal that reads like a SQL
// fragment, a field name or a markup stays out: those are read by the
// database or a file, not by a person.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <string>

#include "FuentesDelPrograma.h"

namespace {

// Common words people write without their accent. Words that are right
// either way ("esta", "solo", "mas", "como", "periodo") are left out.
const QSet<QString>& palabrasSinAcento() {
  static const QSet<QString> p = [] {
    QSet<QString> s;
    for (const char* w :
         {"descripcion", "codigo",    "codigos",      "numero",       "numeros",   "pais",       "telefono",
          "telefonos",   "validacion", "exito",       "digitos",      "digito",    "generico",   "garantias",
          "garantia",    "ordenes",   "retencion",    "auditoria",    "conciliacion", "seleccion", "planificacion",
          "envio",       "articulo",  "articulos",    "informacion",  "operacion", "direccion",  "configuracion",
          "busqueda",    "sesion",    "linea",        "lineas",       "dias",      "area",       "areas",
          "sólamente",   "vehìculo",  "ultimo",       "ultima",       "ultimos",   "credito",    "debito",
          "deposito",    "depositos", "categoria",    "pagina",       "ningun",    "aqui",       "tambien",
          "despues",     "automaticamente", "minimo", "maximo", "liquidos", "segun", "renglon"})
      s.insert(QString::fromUtf8(w));
    return s;
  }();
  return p;
}

// Texts that keep their spelling on purpose, each with its reason.
struct Excepcion {
  const char* archivo;  // path from the top of the tree
  const char* texto;
};
const Excepcion kExcepciones[] = {
    // The description written into the purchase a goods entry becomes; it is
    // stored and searched by that text.
    {"sales/entradas/PosteoEntradaSalida.cpp", "ENTRADA ARTICULOS"},
    // The customer pole display shows plain ASCII only.
    {"fiscal/perifericos/ComposicionVisor.cpp", "TOTAL OPERACION:"},
    {"common/recursos/cadenas.tsv", "TOTAL OPERACION:"},
};

bool esExcepcion(const QString& archivo, const QString& texto) {
  for (const Excepcion& e : kExcepciones)
    if (archivo == QLatin1String(e.archivo) && texto.contains(QString::fromUtf8(e.texto))) return true;
  return false;
}

// The words of a text that lack their accent: those of the table and any
// word ending in -cion/-sion/-xion. Words mixing cases inside are names of
// code (FechaCreacion), not Spanish.
QStringList sinAcento(const QString& texto) {
  static const QRegularExpression kPalabra(QStringLiteral("[A-Za-zñÑáéíóúÁÉÍÓÚìü]+"));
  static const QRegularExpression kSufijo(QStringLiteral("^[a-zñ]+[csx]ion$"));
  QStringList malas;
  for (auto it = kPalabra.globalMatch(texto); it.hasNext();) {
    const QString w = it.next().captured();
    const QString l = w.toLower();
    const bool corriente = w == l || w == w.toUpper() || w.mid(1) == w.mid(1).toLower();
    if (!corriente) continue;
    if (palabrasSinAcento().contains(l) || kSufijo.match(l).hasMatch()) malas << w;
  }
  return malas;
}

// A line of C++ that puts a text in front of the user.
bool muestraTexto(const QString& linea) {
  static const QRegularExpression kVisible(QStringLiteral(
      R"((MsgBox\(|[aA]visar\(|setText\(|QLabel\(|setWindowTitle\(|setToolTip\(|setPlaceholderText\(|addRow\(|)"
      R"(QCheckBox\(|QPushButton\(|QGroupBox\(|QRadioButton\(|addAction\(|addMenu\(|setTitle\(|PromptOpciones\(|)"
      R"(casilla\(|grupo\(|boton\(|cadena\())"));
  return kVisible.match(linea).hasMatch() && !linea.trimmed().startsWith(QLatin1String("//"));
}

// A literal that is a caption or a sentence, not a name or a SQL piece.
bool esFrase(const QString& s) {
  static const QRegularExpression kCodigo(QStringLiteral(R"([a-z][A-Z]|_| AS |SELECT|=|<)"));
  if (!s.trimmed().contains(QLatin1Char(' ')) && !s.endsWith(QLatin1Char(':'))) return false;
  return !kCodigo.match(s).hasMatch();
}

QString fuentes() { return QStringLiteral(VELMORA_FUENTES); }

// Every fault as "file:line: words: text".
QStringList revisar(const QString& raiz) {
  static const QRegularExpression kLiteral(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
  QStringList faltas;
  RecorrerFuentesDelPrograma(
      raiz, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("cadenas.tsv")},
      [&](const QString& rel, const QStringList& lineas) {
    const bool tabla = rel.endsWith(QLatin1String("cadenas.tsv"));
    for (int n = 1; n <= lineas.size(); ++n) {
      const QString& linea = lineas.at(n - 1);
      QStringList textos;
      if (tabla) {
        if (!linea.startsWith(QLatin1Char('#')) && linea.contains(QLatin1Char('\t')))
          textos << linea.section(QLatin1Char('\t'), 1);
      } else if (muestraTexto(linea)) {
        for (auto m = kLiteral.globalMatch(linea); m.hasNext();) {
          const QString s = m.next().captured(1);
          if (esFrase(s)) textos << s;
        }
      }
      for (const QString& t : textos) {
        const QStringList malas = sinAcento(t);
        if (!malas.isEmpty() && !esExcepcion(rel, t))
          faltas << QStringLiteral("%1:%2: %3: %4").arg(rel).arg(n).arg(malas.join(QLatin1Char(','))).arg(t);
      }
    }
  });
  return faltas;
}

TEST(TextosAcentuados, LasPalabrasDeLaTablaSeReconocen) {
  const struct {
    const char* texto;
    const char* malas;
  } casos[] = {
      {"Datos Guardados con exito", "exito"},
      {"4 últimos digitos de la Cuenta", "digitos"},
      {"CONCILIACION MEDIOS DE PAGO", "CONCILIACION"},
      {"Error de Validacion", "Validacion"},
      {"Vehìculo Automotor", "Vehìculo"},
      {"Area de Atención", "Area"},
      {"Listar sólamente Items activos", "sólamente"},
      {"Datos Guardados con éxito", ""},
      {"Área de Atención", ""},
      // Names of code and words right either way are not faults.
      {"Compras.FechaCreacion", ""},
      {"Esta venta solo se puede ver", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(sinAcento(QString::fromUtf8(c.texto)).join(QLatin1Char(',')), QString::fromUtf8(c.malas)) << c.texto;
}

TEST(TextosAcentuados, SoloCuentanLosTextosQueVeElUsuario) {
  EXPECT_TRUE(muestraTexto(QStringLiteral(R"(  ServicioMensajes::MsgBox(QStringLiteral("Error de Validacion"));)")));
  EXPECT_TRUE(muestraTexto(QStringLiteral(R"(  f->addRow(QStringLiteral("Pais:"), pais_);)")));
  EXPECT_FALSE(muestraTexto(QStringLiteral(R"(  rs.Texto(QStringLiteral("Descripcion"));)")));
  EXPECT_FALSE(muestraTexto(QStringLiteral(R"(  // setText("Descripcion de algo"))")));
  EXPECT_TRUE(esFrase(QStringLiteral("Pais:")));
  EXPECT_TRUE(esFrase(QStringLiteral("Numero Transferencia:")));
  EXPECT_FALSE(esFrase(QStringLiteral("Descripcion")));
  EXPECT_FALSE(esFrase(QStringLiteral("Descripcion AS cpoDescripcion")));
  EXPECT_FALSE(esFrase(QStringLiteral("idBanco = ?")));
}

TEST(TextosAcentuados, LosTextosDelProgramaLlevanSusAcentos) {
  ASSERT_TRUE(QFile::exists(fuentes() + QStringLiteral("/common/recursos/cadenas.tsv"))) << fuentes().toStdString();
  const QStringList faltas = revisar(fuentes());
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
