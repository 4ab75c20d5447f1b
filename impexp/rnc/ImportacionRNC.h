#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "rnc/LectorRNC.h"

class clsDB;
class clsSentenciaPreparada;
class IInfoFiscalCliente;

// The import of the Dominican taxpayer register into the customers table:
// every line whose number is valid and not yet a customer's code adds one
// inactive customer. It runs on a database object with a connection of its
// own (a worker thread's, see HiloImportacionRNC) and commits every
// kLineasPorLote lines that reach the database, so a stop at any point
// leaves whole batches only.
//
// Nobody is asked anything and no box is shown while it runs: failed lines
// are counted. The first lost link to the database stops the import; what
// was committed before it stays.
class ImportacionRNC {
 public:
  static constexpr int kLineasPorLote = 1000;
  // A batch with more lines refused than this stops the import.
  static constexpr int kRechazosPorLote = 10;

  struct Conteo {
    qint64 leidas = 0;       // every line of the file
    qint64 agregadas = 0;    // new customers
    qint64 yaPresentes = 0;  // valid numbers that were customers already
    qint64 rechazadas = 0;   // invalid numbers and refused statements
  };

  struct Resultado {
    bool exito = false;
    // The link to the database went: the import stopped there.
    bool enlacePerdido = false;
    QString error;
    // Of the committed lines only: a batch undone by a stop counts nowhere.
    Conteo conteo;
    // The last line of the file whose batch was committed.
    qint64 ultimaLineaConfirmada = 0;
  };

  struct Avance {
    qint64 bytesLeidos = 0;
    qint64 bytesTotales = 0;
    qint64 linea = 0;  // the line just handled
  };
  // Told after every line; it runs on the importing thread.
  using Observador = std::function<void(const Avance&)>;

  // The database object must be set not to ask nor show anything
  // (ReconexionSinPreguntar, ErroresSinMostrar), as a worker's is.
  explicit ImportacionRNC(clsDB& db);
  ~ImportacionRNC();
  ImportacionRNC(const ImportacionRNC&) = delete;
  ImportacionRNC& operator=(const ImportacionRNC&) = delete;

  void EstablecerObservador(Observador o) { observador_ = std::move(o); }

  Resultado Importar(const QString& ruta);

  // Adds the customer of a valid line unless its code is one already:
  // false when the statement failed, else Insertado tells whether a row was
  // added.
  bool InsertarClienteRNC(const LectorRNC::Linea& linea, bool& Insertado);

  // The closing summary ("Operación finalizada. ..." and the counts), or
  // for a stopped import what stopped it and what was kept.
  static QString Resumen(const Resultado& r);

  // The statement that adds a customer when absent, its values bound: the
  // code, name, tax id, taxpayer kind, legal-person kind, active flag and
  // the code again.
  static const QString kSentenciaInsertar;

 private:
  struct Lote;
  enum class FinLote { Confirmado, EnlacePerdido, Fallido };
  FinLote Confirmar(Lote& lote, QString& error);
  bool EnlacePerdido() const;

  clsDB& db_;
  std::unique_ptr<clsSentenciaPreparada> insertar_;
  Observador observador_;
};
