#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// The company and branch lists of the report launcher, without the widgets:
// which lines they hold, which one is chosen, and the codes behind them.
// Companies are the active ones plus the user's own even when inactive;
// with two or more a line for all companies goes on top. The branches are
// those of the chosen company, the user's branch (for the user's company)
// or else the first one with the fiscal address chosen.
class ListasCompaniaLanzador {
 public:
  static QString TextoTodasCompanias() { return QStringLiteral("(Todas las compañias)"); }
  static QString TextoTodasSedes() { return QStringLiteral("(Todas las sucursales)"); }

  explicit ListasCompaniaLanzador(clsDB& db) : db_(db) {}

  // Fills the companies (and through the chosen one the branches) for the
  // user's company and branch; false when the companies cannot be read.
  bool Llenar(const QString& codigoCompania, const QString& codigoSede);

  // A click on a company line (-1: none): its branches are listed.
  void ElegirCompania(int fila);
  void ElegirSede(int fila);
  // Back to the user's company when another line is chosen (its branches
  // listed again); nothing when it is chosen already.
  void VolverACompaniaActual();

  const QStringList& LineasCompanias() const { return companias_.lineas; }
  const QStringList& LineasSedes() const { return sedes_.lineas; }
  int FilaCompania() const { return companias_.fila; }
  int FilaSede() const { return sedes_.fila; }
  // The line of the user's company (-1 when it is not listed).
  int FilaCompaniaActual() const;
  bool TieneTodasCompanias() const { return companias_.conTodas; }
  bool TieneTodasSedes() const { return sedes_.conTodas; }
  bool TodasCompaniasElegida() const { return companias_.conTodas && companias_.fila == 0; }
  bool TodasSedesElegida() const { return sedes_.conTodas && sedes_.fila == 0; }

  // Empty when a list has nothing chosen or the line for all is chosen.
  QString CompaniaSeleccionada() const;
  QString SedeSeleccionada() const;

  // True when a choice is there to make: more than one company line and
  // company choice allowed, or more than one branch line and branch choice.
  bool SePuedeMostrar(bool elegirCompania, bool elegirSede) const;

  // A stored name as the list shows it: deciphered; a text that is not
  // enciphered is shown as stored, and an empty one as the code.
  static QString NombreVisible(const QString& guardado, const QString& codigo);

 private:
  struct Lista {
    QStringList lineas;
    QStringList codigos;  // one per real line, in list order
    bool conTodas = false;
    int fila = -1;
    // The code behind a line; empty for the line for all and for none.
    QString codigo(int f) const {
      const int i = f - (conTodas ? 1 : 0);
      return f < 0 || i < 0 || i >= codigos.size() ? QString() : codigos.at(i);
    }
  };
  void LlenarSedes(const QString& compania);

  clsDB& db_;
  QString companiaUsuario_, sedeUsuario_;
  int posicionActual_ = -1;  // among the real company lines
  Lista companias_, sedes_;
};
