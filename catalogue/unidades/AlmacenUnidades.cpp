/*
 * Reads, inserts, updates and deletes the units of measure in table Unidades. Leer fills a
 * DatosUnidad and also notes the defined column lengths in members; Guardar and Eliminar use
 * parameters for text and judge success by the number of rows changed.
 */
#include "unidades/AlmacenUnidades.h"

#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

// The code of the default unit, which Eliminar refuses to delete in any letter case.
const QString AlmacenUnidades::kPredeterminada = QStringLiteral("DEF");

namespace {
const QString kColumnas =
    QStringLiteral("idUnidad, Descripcion, NombreCompleto, Abreviatura, Mostrar, MostrarEnHablador");
}  // namespace

int AlmacenUnidades::PrioridadLeida(const QVariant& valor) {
  // Whatever is no valid priority reads as 1: null, "abc", -1 or a number above the maximum. Zero
  // is valid and stays 0.
  if (valor.isNull() || !valor.isValid()) return 1;
  bool ok = false;
  const int n = valor.toInt(&ok);
  return ok && n >= 0 && n <= kPrioridadMaxima ? n : 1;
}

QString AlmacenUnidades::NombreCompleto(const QString& descripcion) {
  return descripcion.left(kLongitudNombreCompleto);
}

LecturaFicha AlmacenUnidades::Leer(const QString& codigo, bool agregar, DatosUnidad& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  d = DatosUnidad{};
  d.idUnidad = codigo;
  clsRecordset rs;
  // A new unit has no row to read, yet a query is still run to learn the column lengths; d then
  // keeps its defaults and the given code.
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT ") + kColumnas +
                                                            QStringLiteral(" FROM Unidades"))
                              : QStringLiteral("SELECT ") + kColumnas +
                                    QStringLiteral(" FROM Unidades WHERE idUnidad = ") + s.Strg(codigo);
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  // Taken before the end-of-data test, so the lengths are known even when the unit does not exist.
  longitudDescripcion_ = rs.DefinedSize(QStringLiteral("Descripcion"));
  longitudAbreviatura_ = rs.DefinedSize(QStringLiteral("Abreviatura"));
  if (agregar) return LecturaFicha::Leido;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.Abreviatura = rs.Texto(QStringLiteral("Abreviatura"));
  // A unit copied from elsewhere without the flag shows it.
  d.Mostrar = rs.EsNulo(QStringLiteral("Mostrar")) || rs.Logico(QStringLiteral("Mostrar"));
  d.MostrarEnHablador = PrioridadLeida(rs.Valor(QStringLiteral("MostrarEnHablador")));
  return LecturaFicha::Leido;
}

bool AlmacenUnidades::Guardar(const DatosUnidad& d, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString codigo = d.idUnidad.trimmed();
  if (codigo.isEmpty() || d.Descripcion.isEmpty() || d.Abreviatura.isEmpty()) return false;
  // Saving clamps to the nearest limit, so -3 is stored as 0, whereas reading would turn it into
  // 1.
  const int prioridad = std::clamp(d.MostrarEnHablador, 0, kPrioridadMaxima);
  const QList<clsSQLSyntaxEngine::ColumnaValor> valores{
      {QStringLiteral("Descripcion"), QStringLiteral("?")},
      {QStringLiteral("NombreCompleto"), QStringLiteral("?")},
      {QStringLiteral("Abreviatura"), QStringLiteral("?")},
      {QStringLiteral("Mostrar"), s.Logico(d.Mostrar)},
      {QStringLiteral("MostrarEnHablador"), QString::number(prioridad)},
  };
  // The order must follow the question marks in valores; Mostrar and the priority are written into
  // the SQL text and take no parameter.
  QVariantList parametros{s.ValorStrg(d.Descripcion), s.ValorStrg(NombreCompleto(d.Descripcion)),
                          s.ValorStrg(d.Abreviatura)};
  QString sql;
  if (nuevo) {
    QList<clsSQLSyntaxEngine::ColumnaValor> conClave{{QStringLiteral("idUnidad"), QStringLiteral("?")}};
    conClave += valores;
    sql = s.SentenciaInsertar(QStringLiteral("Unidades"), conClave);
    // The key column leads the insert, so its value goes first; in the update it stands in the
    // condition after all the set columns, so there it goes last.
    parametros.prepend(s.ValorStrg(codigo, false));
  } else {
    sql = s.SentenciaActualizar(QStringLiteral("Unidades"), valores, {{QStringLiteral("idUnidad"), QStringLiteral("?")}});
    parametros << s.ValorStrg(codigo, false);
  }
  qint32 filas = 0;
  return db_.EjecutarSQLParam(sql, &filas, parametros, {.codigoExplicacionError = nuevo ? 15002 : 15003}) &&
         filas == 1;
}

bool AlmacenUnidades::Eliminar(const QString& codigo) {
  const QString c = codigo.trimmed();
  if (c.isEmpty() || c.compare(kPredeterminada, Qt::CaseInsensitive) == 0) return false;
  qint32 filas = 0;
  // A unit that no longer exists deletes no row and gives false.
  return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Unidades WHERE idUnidad = ?"), &filas,
                              {db_.Sintaxis().ValorStrg(c, false)}, {.codigoExplicacionError = 15001}) &&
         filas > 0;
}
