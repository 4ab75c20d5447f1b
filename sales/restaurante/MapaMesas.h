#pragma once
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <vector>

class clsDB;

// The tables of one ambient as the map draws them: where each button stands
// (its stored place, or the next free place of the rows below the placed
// ones) and the state of its disc from the open accounts. Tables are known
// by ambient and code, codes compared without case. The map draws nothing:
// its window paints the buttons and moves them in edit mode.
class MapaMesas {
 public:
  // The disc a table shows; the number is also its picture.
  enum Estado : qint32 { Inactiva = 410, Libre = 411, Propia = 412, Proforma = 413, Ocupada = 414 };
  struct Tamano {
    int Ancho = 70;
    int Alto = 64;
    int DesplazamientoImagen = 0;
    int Umbral = 9;  // a row wraps when it holds more buttons than this
  };
  struct Mesa {
    QString idMesa;
    QPoint Posicion;
    bool Activa = true;
    MapaMesas::Estado Estado = Libre;
  };
  // An open account as the map reads it.
  struct CuentaMesa {
    QString Mesa;
    QString idUsuario;
    bool Proforma = false;
  };
  // A stored place lies between 0 and this, both included.
  static constexpr int kLimite = 5400;
  static constexpr int kPaso = 5;
  static constexpr int kMargen = 5;
  // The event row a save of the places writes with them.
  static constexpr qint32 kTipoEventoMapa = 26;
  static constexpr const char* kEventoMapa = "RSMM";

  // resTamanoMesa: the workstation's button size (1 large, any other medium).
  explicit MapaMesas(qint32 resTamanoMesa = 0);

  static Tamano TamanoModo(qint32 resTamanoMesa);
  // A place as it is stored: a positive value raised to the next multiple
  // of 5; 0, multiples of 5 and negative values unchanged.
  static int Ajustar(int v);
  // The code on the button: a numeric code as a whole number ("007" → "7").
  static QString Etiqueta(const QString& idMesa);
  static bool TextoBlanco(Estado e) { return e != Inactiva && e != Propia; }

  // Reads the ambient's tables, placed ones first, and their states.
  // sqlCuentas: the open accounts of the ambient (empty keeps the one
  // given before); mesero: whose accounts show as the waiter's own (empty:
  // nobody's). cuentas, when given, are the rows of that query already
  // read (the accounts window's list), so it is not run again. False when
  // the tables could not be read.
  bool Cargar(clsDB& db, const QString& ambiente, const QString& sqlCuentas, const QString& mesero,
              const std::vector<CuentaMesa>* cuentas = nullptr);
  // The discs again from the stored accounts query (the last row of a
  // table decides). False when it could not be read.
  bool ActualizarEstados(clsDB& db);

  // Stores the places of the ambient's tables in one transaction with its
  // event row (snapped, those outside 0..kLimite cleared to no place), all
  // or none. False with the reason when nothing was stored.
  bool GuardarPosiciones(clsDB& db, const std::vector<std::pair<QString, QPoint>>& posiciones, QString& razon);
  // Clears every stored place of the current ambient.
  bool Restablecer(clsDB& db, QString& razon);

  const QString& Ambiente() const { return ambiente_; }
  const QString& Mesero() const { return mesero_; }
  const Tamano& TamanoBoton() const { return tamano_; }
  const std::vector<Mesa>& Mesas() const { return mesas_; }
  // The table with that code (without case); -1 when it is not on the map.
  int Indice(const QString& idMesa) const;
  // Right and bottom edges of the buttons placed (0 by 0 with none).
  QPoint Extension() const { return extension_; }

 private:
  void aplicarCuentas(const std::vector<CuentaMesa>& cuentas);
  QPoint siguientePosicion();
  void ubicar(Mesa m);

  Tamano tamano_;
  QString ambiente_;
  QString mesero_;
  QString sqlCuentas_;
  std::vector<Mesa> mesas_;
  QPoint cursor_;
  int enFila_ = 0;
  QPoint extension_;
};
