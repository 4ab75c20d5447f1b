#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class clsDB;

// The serial lines of one goods line collection: one for every goods line
// whose item requires serials, known by the goods line's number, with the
// whole number of units it moves, its warehouse and the serials entered so
// far. This base keeps them in memory; the serial numbers' part of the
// installation derives from it to check them against the database and show
// its entry window. Until it is installed, a document with serial lines
// cannot be validated: the check says so before anything is posted.
class SerialesMercancia {
 public:
  struct Renglon {
    QString idItem;
    QString Descripcion;
    qint32 Cantidad = 0;
    QString idDeposito;
    bool EsComponente = false;
    QStringList Seriales;
    // The alternate serials typed for each serial, beside it; empty when
    // none.
    QList<QStringList> Alternos;
    // The count cycle each serial was read in, beside it; empty when none.
    QStringList CodigosCiclo;
  };

  // Makes the serial set of a new goods or transfer line collection. The
  // serials module installs its own (RegistroServicios); this default gives
  // the in-memory base.
  class Fabrica {
   public:
    virtual ~Fabrica() = default;
    virtual std::shared_ptr<SerialesMercancia> Crear() const { return std::make_shared<SerialesMercancia>(); }
  };
  // The installed factory's set.
  static std::shared_ptr<SerialesMercancia> Crear();

  virtual ~SerialesMercancia() = default;

  // An empty set of the same kind, for the collection of opposite lines.
  virtual std::shared_ptr<SerialesMercancia> Nuevo() const { return std::make_shared<SerialesMercancia>(); }
  static QString MensajeNoDisponible() {
    return QStringLiteral("El registro de seriales no está disponible en esta instalación.");
  }

  // The serial line of goods line `renglon`, replacing one it had; the
  // serial read for it, when not empty, is its first. False when refused.
  virtual bool AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion, qint32 cantidad,
                              const QString& deposito, const QString& serial, bool esComponente);
  // Drops the serial line of goods line `renglon`; the others keep their
  // numbers.
  virtual void QuitarRenglon(qint32 renglon);
  // Goods line `renglon` was removed: its serial line goes and those of the
  // later goods lines move down one.
  virtual void CorrerRenglones(qint32 renglon);
  // The line now moves `cantidad` units from `deposito`; serials beyond the
  // new count are dropped, last first. False when it has no serial line.
  virtual bool EditarCantidad(qint32 renglon, qint32 cantidad, const QString& deposito);
  // Adds one serial to the line's serial line, in that warehouse.
  virtual void InsertarSerial(qint32 renglon, const QString& serial, const QString& deposito);
  // The serials the line needs and those entered; false when it has no
  // serial line.
  virtual bool TotalSerialesIngresados(qint32 renglon, qint32& total, qint32& ingresados) const;
  // Every serial line has all its serials and each is valid; may show the
  // entry window for completion unless noCorregirSerialesErroneos. This base
  // checks nothing against the database: with any serial line it refuses
  // with MensajeNoDisponible().
  virtual bool LoopSerialesValidados(bool noCorregirSerialesErroneos);
  // Opens the serial entry window (on `renglon` when above 0, adding
  // `serial` when not empty; only checking when soloVerificar). Without
  // serial lines it warns when avisarSiVacio. False when it did not open.
  virtual bool MostrarFormSeriales(bool avisarSiVacio, qint32 renglon, const QString& serial, bool soloVerificar);
  // The entry window only shows the serials (a stored document).
  virtual void SoloLectura(bool /*v*/) {}
  // Loads into goods line `renglon` the serials stored with movement row
  // idMovimientoInventario, now in warehouse `deposito`. False when they
  // could not be taken over.
  virtual bool RecuperarSerialTransporte(qint32 renglon, qint32 idMovimientoInventario, clsDB& db,
                                         const QString& deposito);
  // The serials forget the count cycle they were read in.
  virtual void LimpiarCodigoCiclo();
  // The window kind the serials move for: 0 goods entry, 1 goods exit.
  virtual void SetOrigenFormulario(qint32 origen) { origen_ = origen; }
  qint32 OrigenFormulario() const { return origen_; }
  virtual void Limpiar();

  bool TieneRenglon(qint32 renglon) const { return renglones_.contains(renglon); }
  const Renglon* RenglonSerial(qint32 renglon) const;
  qint32 NumeroRenglones() const { return static_cast<qint32>(renglones_.size()); }
  // The goods line numbers that have a serial line, in order.
  QList<qint32> RenglonesConSeriales() const { return renglones_.keys(); }

 protected:
  Renglon* renglonSerial(qint32 renglon);

 private:
  QMap<qint32, Renglon> renglones_;
  qint32 origen_ = 0;
};
