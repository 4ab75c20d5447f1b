#pragma once
#include <QCompleter>
#include <QString>
#include <QStringList>

#include <memory>

class ConsultaPrefijoCodigos;
class QComboBox;
class QStandardItemModel;

// The completion of a code box: as the user types, one page of the codes
// that start with the text is read and offered, each with its name beside
// it when the query reads one ("C001 — JUAN PÉREZ"); choosing an entry
// puts only the code in the box. A longer text whose shorter prefix
// already came back whole (less than a page) is narrowed in memory without
// reading again.
class CompletadorPrefijo : public QCompleter {
  Q_OBJECT
 public:
  // Installs itself as the box's completer.
  CompletadorPrefijo(std::shared_ptr<ConsultaPrefijoCodigos> consulta, QComboBox* caja);
  ~CompletadorPrefijo() override;

  // The codes offered for `prefijo` (read or narrowed).
  void Actualizar(const QString& prefijo);
  QStringList Ofrecidos() const;
  // The entries as the list shows them: the code and its name.
  QStringList Mostrados() const;
  // How many pages were read so far.
  int Lecturas() const { return lecturas_; }
  // An entry as the list shows it.
  static QString TextoEntrada(const QString& codigo, const QString& nombre);
  // The entry that Enter in the open list takes: the one highlighted, or,
  // with none highlighted, the only one the list offers. Invalid when the
  // list offers several and none is highlighted: Enter then takes the text
  // as typed, as in the box.
  QModelIndex EntradaParaEnter() const;

 protected:
  // Enter in the open list takes the entry above.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Mostrar(const QStringList& codigos, const QStringList& nombres);

  std::shared_ptr<ConsultaPrefijoCodigos> consulta_;
  QStandardItemModel* modelo_ = nullptr;
  QString prefijoLeido_;
  QStringList leidos_;
  QStringList nombresLeidos_;
  bool completo_ = false;
  int lecturas_ = 0;
};
