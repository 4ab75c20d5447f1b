#pragma once
#include "VelmoraDatosExport.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

#include "numeros/Monto.h"

class clsDB;
class QSqlQuery;

// The result set the database object opens: every row of the query is read
// at once into memory (a client-side static cursor), so the set can move both
// ways, count its rows and find rows without another round trip, and stays
// valid while the connection runs other statements.
//
// Fields are reached by name without regard to case, or by position. The
// typed getters never throw: a NULL, an unknown field or a position outside
// the rows gives the type's empty value (0, false, empty text, null date).
//
// AddNew, Update and Delete write the current row back to its table by key,
// through the database object that opened the set (it must outlive the set).
// The table is the one of "SELECT ... FROM <table>" unless EstablecerTabla
// names it; the key columns are the table's primary key unless given.
class VELMORA_DATOS_EXPORT clsRecordset {
 public:
  // What the set can do, numbered as the callers ask with Supports.
  enum Capacidad : int { adMovePrevious = 512, adAddNew = 16778240, adUpdate = 16809984, adDelete = 16779264 };
  // Field type codes the callers compare.
  enum TipoCampo : int {
    adEmpty = 0, adSmallInt = 2, adInteger = 3, adDouble = 5, adCurrency = 6, adDate = 7, adBoolean = 11,
    adBigInt = 20, adNumeric = 131, adDBTimeStamp = 135, adChar = 129, adVarChar = 200, adLongVarChar = 201,
    adVarWChar = 202, adLongVarWChar = 203, adVarBinary = 204, adLongVarBinary = 205,
  };
  // Attribute flag of a long (text or binary) field.
  static constexpr int adFldLong = 128;

  clsRecordset();
  ~clsRecordset();
  clsRecordset(const clsRecordset&) = delete;
  clsRecordset& operator=(const clsRecordset&) = delete;
  clsRecordset(clsRecordset&&) noexcept;
  clsRecordset& operator=(clsRecordset&&) noexcept;

  bool EstaAbierto() const { return abierto_; }
  void Close();

  // --- Position.
  bool Eof() const { return pos_ >= filas_.n || filas_.n == 0; }
  bool Bof() const { return pos_ < 0 || filas_.n == 0; }
  int RecordCount() const { return abierto_ ? filas_.n : -1; }
  // 1-based position of the current row; -1 at EOF or BOF.
  int AbsolutePosition() const;
  void MoveFirst();
  void MoveNext();
  void MovePrevious();
  void MoveLast();
  // Moves n rows from the current one (negative goes back), stopping at EOF/BOF.
  void Move(int n);
  bool Supports(int capacidad) const;

  // Finds from the current row (included) onwards, or backwards, the first
  // row whose field equals the value (texts without regard to case, as the
  // database compares codes). Not found leaves the set at EOF (or BOF).
  bool Find(const QString& campo, const QVariant& valor, bool haciaAdelante = true);
  bool Find(const std::function<bool(const clsRecordset&)>& condicion, bool haciaAdelante = true);

  // --- Fields.
  int NumeroCampos() const { return static_cast<int>(nombres_.size()); }
  QString NombreCampo(int indice) const;
  // -1 when there is no such field.
  int IndiceCampo(const QString& nombre) const;
  bool ExisteCampo(const QString& nombre) const { return IndiceCampo(nombre) >= 0; }
  int Tipo(const QString& campo) const;
  int Atributos(const QString& campo) const;
  // Declared size of a text field; -1 when the engine does not tell.
  int DefinedSize(const QString& campo) const;
  // Bytes (binary) or characters (text) of the current value.
  qint64 ActualSize(const QString& campo) const;

  QVariant Valor(const QString& campo) const;
  QVariant Valor(int indice) const;
  bool EsNulo(const QString& campo) const;
  QString Texto(const QString& campo) const;
  qint32 Entero(const QString& campo) const;
  qint64 Largo(const QString& campo) const;
  double Doble(const QString& campo) const;
  bool Logico(const QString& campo) const;
  // Money exactly as stored (DECIMAL text, integer or stored double).
  Monto MontoCampo(const QString& campo) const;
  // The same readings of one value as the driver gives it, for rows read
  // straight from a statement (clsSentenciaPreparada::Recorrer).
  static QString TextoDe(const QVariant& v);
  static qint64 LargoDe(const QVariant& v);
  static qint32 EnteroDe(const QVariant& v) { return static_cast<qint32>(LargoDe(v)); }
  static bool LogicoDe(const QVariant& v);
  static Monto MontoDe(const QVariant& v);
  // Dates as stored on either engine; a null or unreadable value gives a
  // null date.
  QDateTime FechaHora(const QString& campo) const;
  static QDateTime FechaHoraDe(const QVariant& v);
  // The same, for a caller that keeps only the date and time fields: a date
  // stored as text comes without a time zone (quicker to read).
  static QDateTime FechaHoraSinZonaDe(const QVariant& v);
  QByteArray Bytes(const QString& campo) const;

  // Changes a field of the current (or new) row; written by Update.
  void EstablecerValor(const QString& campo, const QVariant& valor);
  // Changes a field of the current row in the set only, never written back
  // nor marked as changed: a figure worked out from the rows read (a book
  // rounds each document's amounts once, as the document printed them).
  // Nothing happens while a row is being edited or off the rows.
  void FijarValorLeido(const QString& campo, const QVariant& valor);

  // --- Binary and long fields in pieces. GetChunk reads on from where the
  // last read of the same field of the same row stopped; an empty array at
  // the end. AppendChunk adds to the value being written.
  QByteArray GetChunk(const QString& campo, qint64 bytes);
  void AppendChunk(const QString& campo, const QByteArray& datos);

  // --- Writing back.
  void EstablecerTabla(const QString& tabla, const QStringList& columnasClave = {});
  QString Tabla() const { return tabla_; }
  QStringList ColumnasClave() const;
  // Starts a new row at the end of the set; its fields are NULL until set.
  void AddNew();
  // Writes the new or changed row: an INSERT of the fields set, or an UPDATE
  // of the fields changed WHERE the key is what it was when read. False (and
  // the set unchanged) when the statement fails or no row matched.
  bool Update();
  void CancelUpdate();
  bool EnEdicion() const { return editando_; }
  // Deletes the current row from the table and from the set; the set then
  // stands on the next row.
  bool Delete();

  // All remaining rows from the current one, restricted to the named columns
  // (all when empty), by column then row.
  QVector<QVector<QVariant>> GetRows(const QStringList& campos = {}) const;

  // Rows affected by the last Update or Delete.
  int FilasAfectadasUltimaEscritura() const { return filasUltimaEscritura_; }

 private:
  friend class clsDB;
  friend class clsSentenciaPreparada;
  // Reads every row of an executed query; the names of its columns as the
  // molde has them when they are the same.
  void cargar(QSqlQuery& q, clsDB* db, bool puedeRetroceder, const clsRecordset* molde = nullptr);
  void inferirTabla(const QString& sql);
  const QVariant* celda(const QString& campo) const;
  // SQLite tells column sizes only through the table's declaration.
  void completarInfo() const;

  struct InfoCampo {
    int tipo = adEmpty;
    int atributos = 0;
    int tamano = -1;
    bool autoIncremento = false;
    // The column this one's name finds: itself, or a later one of the same
    // name.
    int porNombre = -1;
  };

  clsDB* db_ = nullptr;
  bool abierto_ = false;
  bool puedeRetroceder_ = true;
  QStringList nombres_;
  QHash<QString, int> indices_;  // lower-case name -> position
  // The name each column was last asked by. Callers ask row after row with
  // the same text (a literal, a constant): while it is held here its
  // characters stay where they are, so the same text is known again by
  // their address, without lowering or hashing it.
  mutable QVector<QString> nombreUsado_;
  mutable QVector<InfoCampo> info_;
  mutable bool infoCompleta_ = false;
  // The rows one after another, NumeroCampos() cells each: one block for
  // the whole set rather than one per row.
  QVector<QVariant> celdas_;
  // How many rows; a set moved from is left with none, as its cells are.
  struct Cuenta {
    int n = 0;
    Cuenta() = default;
    Cuenta(Cuenta&& o) noexcept : n(o.n) { o.n = 0; }
    Cuenta& operator=(Cuenta&& o) noexcept {
      n = o.n;
      o.n = 0;
      return *this;
    }
  };
  Cuenta filas_;
  int pos_ = 0;
  const QVariant* fila(int f) const { return celdas_.constData() + static_cast<qsizetype>(f) * nombres_.size(); }
  QVariant* fila(int f) { return celdas_.data() + static_cast<qsizetype>(f) * nombres_.size(); }

  // Edit buffer of the current row.
  bool editando_ = false;
  bool nuevo_ = false;
  QVector<QVariant> original_;
  QVector<QVariant> buffer_;
  QVector<bool> cambiado_;

  // Where GetChunk left off.
  int chunkFila_ = -1;
  int chunkCampo_ = -1;
  qint64 chunkPos_ = 0;

  QString tabla_;
  mutable QStringList clave_;
  int filasUltimaEscritura_ = 0;
};
