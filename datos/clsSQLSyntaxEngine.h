#pragma once
#include "VelmoraDatosExport.h"
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QtGlobal>

#include "enumSintaxisSQL.h"

// Writes every literal and every dialect-dependent fragment of the SQL text
// the program composes, for one dialect. It holds nothing but the dialect and
// never talks to a database, so one instance serves a whole connection and a
// second one serves an external database of another dialect.
//
// Fragments that take a column or an expression (NombreCampo, Condicion...)
// insert it as given: callers pass names and expressions of their own, never
// text typed by a user. Text from outside goes through Strg, CondicionLike or
// CampoMoneda.
class VELMORA_DATOS_EXPORT clsSQLSyntaxEngine {
 public:
  // A column and the SQL text of its value (a literal from this builder or
  // an expression).
  struct ColumnaValor {
    QString columna;
    QString valorSQL;
  };

  // Where a user's search text must appear in the searched column.
  enum class PosicionLike { Contiene, EmpiezaPor, TerminaEn };

  clsSQLSyntaxEngine() = default;
  explicit clsSQLSyntaxEngine(enumSintaxisSQL sintaxis) : sintaxis_(sintaxis) {}

  void SintaxisSQL(enumSintaxisSQL sintaxis) { sintaxis_ = sintaxis; }
  enumSintaxisSQL SintaxisSQL() const { return sintaxis_; }

  // Masks of Jet's Format() for FormatoFecha; the common masks by default.
  void EstablecerMascarasFecha(const QString& larga, const QString& corta);

  // A date column shown as text.
  QString FormatoFecha(const QString& NombreCampo, const QString& vAlias = {}, bool FechaCorta = false) const;
  // A number column as text of at least Digitos digits, zeros in front;
  // longer numbers keep all their digits. Meant for codes and document
  // numbers, which are never negative.
  QString FormatoNumero_Ceros(const QString& NombreCampo, const QString& vAlias = {}, int Digitos = 5) const;
  // " ('a',Null,'b') ": each element as a text literal, empty ones as Null.
  QString ListaString(const QStringList& Elementos) const;
  QString sIIF(const QString& Condicion, const QString& SalidaVerdadera, const QString& SalidaFalsa,
               const QString& vAlias = {}, const QString& FuncionAgregado = {}) const;
  // Sort direction that puts the true rows first (or last).
  QString OrdenLogico(bool PrimeroTrue = true) const;
  QString Logico(bool Valor) const { return Valor ? sTrue() : sFalse(); }
  QString sTrue() const;
  QString sFalse() const;
  // Value a recordset field takes for a Boolean.
  quint8 BoolOLEDBRs(bool Valor = true) const { return Valor ? 1 : 0; }

  // Time-of-day literal.
  QString Hora(const QTime& dFecha) const;
  // Date literal, at midnight unless ConHora; "Null" for a null date.
  QString Fecha(const QDateTime& dFecha, bool ConHora = false) const;

  // Text literal with everything the dialect treats specially escaped. With
  // PuedeSerNulo a text of nothing but spaces becomes Null.
  QString Strg(const QString& Valor, bool PuedeSerNulo = true) const;
  // The value Strg's literal stands for, to bind in its place: the same
  // Null for blanks, the same characters (without a NUL where the dialect's
  // literals cannot hold one).
  QVariant ValorStrg(const QString& Valor, bool PuedeSerNulo = true) const;

  // Amount literal from the text of an amount as the user's locale writes
  // it. Text that is not a number gives NULL, so it can never become SQL.
  QString CampoMoneda(const QString& Moneda) const;
  // Amount literal from a fixed-point amount in ten-thousandths.
  QString CampoMonedaMoneda(qint64 diezMilesimas) const;

  // Quoted table or column name.
  QString nC(const QString& ValorString) const;

  QString Sep() const { return QStringLiteral(", "); }
  QString StrgNulo() const { return QStringLiteral("''"); }

  // Text concatenation; a Null piece makes the whole result Null, except on
  // Jet, whose & reads Null as empty.
  QString Concat(const QStringList& piezas) const;

  // The statement limited to its first numeroRegistros rows. Anything but a
  // SELECT, a SELECT that already has its limit, and a negative count give
  // the text back unchanged.
  QString LimitarRegistrosSQL(int numeroRegistros, const QString& vSQL) const;
  // At most cuantos rows of a SELECT that ends in its ORDER BY, starting
  // after the first desde of them (a page of a long list). Jet cannot skip
  // rows: the text comes back empty there.
  QString PaginaRegistrosSQL(int desde, int cuantos, const QString& vSQL) const;

  // 'Si' when the flag column (or the condition) is true, else NULL.
  QString CampoSiNo(const QString& NombreCampo, const QString& AliasCampo = {}) const;
  QString CampoSiNoExt(const QString& Condicion, const QString& AliasCampo = {}) const;

  // The date of a column truncated to its day, month or year, as a date
  // value of the dialect (on SQLite the stored text form at midnight).
  QString FechaDia(const QString& NombreCampo) const;
  QString FechaMes(const QString& NombreCampo) const;
  QString FechaAnno(const QString& NombreCampo) const;

  // The database server's current date and time (the machine's own for
  // SQLite, which runs in this process).
  QString AhoraServidor() const;

  // A SELECT that locks the rows it reads in shared mode until the end of
  // the transaction it runs in, so that a writer that would change them
  // waits for that transaction: "LOCK IN SHARE MODE" on MariaDB. SQLite
  // needs nothing: its transactions begin IMMEDIATE and so never overlap
  // another writer. Jet and SQL Server get the text unchanged.
  QString LecturaCompartida(const QString& vSQL) const;

  // The foreign-key switch for re-keying rows whose references move with
  // them: while it is off, a statement may leave a reference that a later
  // one of the same transaction mends. MariaDB turns FOREIGN_KEY_CHECKS off
  // for the session (so it goes before the transaction begins, and its pair
  // after the transaction ends); SQLite defers every check to the COMMIT of
  // the transaction the statement runs in (so it goes inside the
  // transaction, and the COMMIT itself turns it back on: its pair is empty).
  // Neither is DDL, so neither ends a transaction. Other dialects get empty
  // texts. Nothing checks the references the session left unchecked on
  // MariaDB: the caller looks for orphans before it commits.
  QString SuspenderClavesForaneas() const;
  QString RestablecerClavesForaneas() const;
  // True when the switch is the session's (it goes around the transaction);
  // false when it lives inside the transaction.
  bool ClavesForaneasDeSesion() const { return sintaxis_ == esSQL_MySQL; }

  // A user's search text with every LIKE wildcard and the escape character
  // escaped, for a pattern used with the ESCAPE clause of CondicionLike.
  QString EscaparLike(const QString& texto) const;
  // "Campo LIKE '<pattern>' ESCAPE '!'" that finds the text literally.
  QString CondicionLike(const QString& NombreCampo, const QString& textoUsuario,
                        PosicionLike posicion = PosicionLike::Contiene) const;

  // "INSERT INTO t (a, b) VALUES (va, vb)" of the columns and the SQL text
  // of their values (a literal of this builder, an expression, or "?" for a
  // value bound in order), written in one call. Throws std::invalid_argument
  // without columns.
  QString SentenciaInsertar(const QString& tabla, const QList<ColumnaValor>& valores) const;
  // "UPDATE t SET a = va, b = vb WHERE k = vk AND ...": the row of the key
  // given, its values as for SentenciaInsertar (the key's after the others
  // when bound). Throws std::invalid_argument without columns to set or
  // without key columns.
  QString SentenciaActualizar(const QString& tabla, const QList<ColumnaValor>& valores,
                              const QList<ColumnaValor>& clave) const;

  // True when SentenciaUpsert can write one statement for the dialect.
  bool SoportaUpsert() const { return sintaxis_ != esSQL_JetSQL; }
  // One statement that updates the row with the given key or inserts it when
  // there is none. The key columns need a primary or unique key. Jet has no
  // such statement: the result is empty and the caller updates, then inserts
  // when no row matched. Throws std::invalid_argument without key columns.
  QString SentenciaUpsert(const QString& tabla, const QList<ColumnaValor>& clave,
                          const QList<ColumnaValor>& valores) const;

 private:
  bool SoportaTipoDate() const;
  // nC written straight onto the end of a statement.
  void agregarNombre(QString& destino, const QString& nombre) const;
  bool usaLimit() const { return sintaxis_ == esSQL_MySQL || sintaxis_ == esSQL_SQLite; }

  enumSintaxisSQL sintaxis_ = esSQL_MS;
  QString mascaraFecha_ = QStringLiteral("dd-mmm-yy Hh:Nn");
  QString mascaraFechaCorta_ = QStringLiteral("dd-mmm-yy");
};
