#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include <atomic>
#include <optional>

#include "precios/ListaCandidata.h"

class clsDB;

// The valid lists a caller keeps between the lines it prices (one
// document, one batch): the lists of one search (forced, preferred or
// every one; virtual ones or not) on one server day, so the lines after
// the first do not read them again. What it keeps is never used again
//  - on another server day, or for another search or database object;
//  - once the caller renews it (a new document);
//  - once this program changes a price list (AvisarCambioListas).
// Every run of UbicarPrecio without one reads the lists afresh.
class ListasVigentes {
 public:
  // What a search of the lists depends on.
  struct Clave {
    bool forzar = false;
    QString idLista;
    QString preferidas;
    bool soloPreferidas = false;
    bool permitirVirtual = true;
    bool sinVigencia = false;
    QDate hoy;  // null without the validity test
    bool operator==(const Clave&) const = default;
  };

  // The lists kept for that search on that database object, when still
  // good.
  const QList<ListaCandidata>* Buscar(const clsDB& db, const Clave& clave) const;
  // Keeps the lists read; marca is Marca() as it was before they were read,
  // so a change made while they were read renews them at the next line.
  void Guardar(const clsDB& db, const Clave& clave, const QList<ListaCandidata>& listas, quint64 marca);
  // Forgets what it keeps: the next line reads the lists again.
  void Renovar();

  // Every writer of ListaDePrecios in this program calls it after its
  // change is committed: every caller's kept lists are read again.
  static void AvisarCambioListas();
  static quint64 Marca() { return generacionListas_.load(std::memory_order_acquire); }

 private:
  static std::atomic<quint64> generacionListas_;

  const clsDB* db_ = nullptr;
  std::optional<Clave> clave_;
  quint64 generacion_ = 0;
  QList<ListaCandidata> listas_;
};
