#pragma once
#include <QList>
#include <QMultiHash>
#include <QWidget>

#include "cinta/DefinicionCinta.h"

class QBoxLayout;
class QTabWidget;
class QToolButton;
class VistaBackstage;

// The main window's command bar: tabs of captioned groups of large and small
// picture buttons, a system button that opens the backstage, and one signal
// per pressed command. Buttons are found by their command number, which
// several buttons may share.
class BarraCinta : public QWidget {
  Q_OBJECT
 public:
  explicit BarraCinta(QWidget* parent = nullptr);

  // Replaces everything with the given ribbon and backstage.
  void construir(const CintaCompleta& cinta);
  void limpiar();
  // Replaces the tabs only: the backstage and its pages (the options window
  // among them, which may be the one asking) stay as they are.
  void reconstruirPestanas(const CintaCompleta& cinta);

  int agregarPestana(const QString& titulo, qint32 id = 0);
  int agregarGrupo(int pestana, const QString& titulo, qint32 id = 0);
  QToolButton* agregarBoton(int pestana, int grupo, const BotonCinta& boton, bool grande = true);

  // Every button of the command.
  QList<QToolButton*> botones(qint32 comando) const { return botones_.values(comando); }
  void habilitarComando(qint32 comando, bool habilitado);
  void mostrarComando(qint32 comando, bool visible);

  QTabWidget* pestanas() const { return pestanas_; }
  // The page of a tab that holds its groups (the tab itself scrolls it).
  QWidget* hoja(int pestana) const;
  // The tab whose page holds the control; -1 for none.
  int pestanaDe(const QWidget* control) const;
  QToolButton* botonSistema() const { return sistema_; }
  VistaBackstage* backstage() const { return backstage_; }
  void abrirBackstage(bool abrir);
  bool backstageAbierto() const;

 signals:
  // A button or backstage command was pressed.
  void comando(int id);
  // The same press with its category ("VELMORA", "REPORTES"; empty for the
  // backstage commands), by which the command is routed.
  void comandoCategoria(int id, const QString& categoria);
  void backstageVisible(bool visible);

 private:
  // Every tab with its groups and buttons goes; the backstage stays.
  void quitarPestanas();
  void agregarPestanas(const CintaCompleta& cinta);

  struct Grupo {
    QBoxLayout* botones = nullptr;
    QBoxLayout* columna = nullptr;  // small buttons stack up to three high
  };
  QTabWidget* pestanas_ = nullptr;
  QToolButton* sistema_ = nullptr;
  VistaBackstage* backstage_ = nullptr;
  QList<QList<Grupo>> grupos_;
  QMultiHash<qint32, QToolButton*> botones_;
  qint32 paginaInicial_ = 0;
};
