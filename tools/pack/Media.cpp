/*
 * Makes the assets that the content refers to but does not declare, and fills in the bytes of
 * videos. MediaBuilder first notes who uses each id, then works in two parallel rounds. The first
 * renders videos, makes sounds, loads the font and sorts the sprites into atlases; the second
 * draws the atlas pages, which can be laid out only once all the sprites are known. Assets are
 * added between the rounds on the calling thread, while the jobs fill in those that exist.
 */
#include "pack/Media.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/Atlas.h"
#include "pack/Raster.h"
#include "pack/Sounds.h"

namespace rt::pack {
namespace {

/// For each asset id, the places that refer to it.
using Users = std::map<std::string, std::vector<Origin>>;

// The order matters: the first user found becomes the origin of an asset that Plan adds, so
// resources come before bundles, tables and the references between assets.
Users FindUsers(const Content& content) {
    Users users;
    for (const auto& [path, link] : content.resources) users[link.id].push_back(link.origin);
    for (const auto& [name, link] : content.bundles) users[link.id].push_back(link.origin);
    for (const auto& [name, entries] : content.tables) {
        for (const auto& [key, link] : entries) users[link.id].push_back(link.origin);
    }
    for (const auto& [id, asset] : content.assets) {
        if (id.starts_with("template:table/")) continue;  // Its entries know better where they were written.
        for (const std::string& reference : asset.references) users[reference].push_back(asset.origin);
    }
    return users;
}

/// A picture lies with the others of the part of the content that uses it, so that a room draws from few pages and
/// an edit redraws few. One that several parts use lies with those of its own folder.
std::string AtlasOf(const std::string& picture, const std::vector<Origin>& users) {
    // Each id in Users has at least one origin, so the first is there to compare with. If
    // "icon/pea@64" is used by two groups, it goes to "art/icon".
    const std::string group = GroupOf(users[0].file);
    const bool shared = std::ranges::any_of(users, [&](const Origin& user) { return GroupOf(user.file) != group; });
    return shared ? "art/" + picture.substr(0, picture.find('/')) : group;
}

void Attach(AssetSource& asset, std::string bytes, std::string_view extension) {
    // The file name is a hash of the bytes, so it must be taken before they are moved away.
    asset.fields["file"] = ShortHash(bytes).append(extension);
    asset.payload = std::move(bytes);
}

class MediaBuilder {
public:
    MediaBuilder(Content& content, const MediaSources& sources, Mistakes& mistakes)
        : content_(content), sources_(sources), mistakes_(mistakes), users_(FindUsers(content)) {}

    void Build() {
        for (auto& [id, asset] : content_.assets) {
            if (KindOf(id) == "video") PlanVideo(asset);
        }
        for (const auto& [id, users] : users_) {
            if (!content_.assets.contains(id)) Plan(id, users);
        }
        // Every sprite must be in its atlas before the pages are laid out below.
        RunJobs();
        for (const auto& [name, pictures] : atlases_) {
            for (AtlasPage& page : LayOutPages(pictures)) PlanPage(std::move(page));
        }
        RunJobs();
    }

private:
    // Queues a job for the next RunJobs. A failure is caught inside the job and reported at each
    // blamed origin, so it does not stop the others.
    void Later(std::vector<Origin> blamed, std::function<void()> job) {
        jobs_.push_back([this, blamed = std::move(blamed), job = std::move(job)] {
            try {
                job();
            } catch (const std::exception& failure) {
                for (const Origin& origin : blamed) mistakes_.Add(origin, failure.what());
            }
        });
    }

    void RunJobs() {
        // Jobs run side by side, so none may add to or remove from `content_.assets`; Plan and
        // PlanPage do that beforehand. Clearing the list keeps the second round from repeating the
        // first.
        ParallelFor(jobs_.size(), [&](size_t i) { jobs_[i](); });
        jobs_.clear();
    }

    void Plan(const std::string& id, const std::vector<Origin>& users) {
        const std::string kind = KindOf(id), path = PathOf(id);
        // The job keeps a reference to this asset while later calls add more, so the container
        // must not move its elements.
        AssetSource& asset = content_.assets[id] = {BareName(path), Json::object(), users[0], {}, {}};
        Later(users, [=, this, &asset, &users] {
            if (kind == "sprite") {
                // Fetched before the lock is taken, so that pictures are made in parallel and only
                // the map is guarded. A picture that fails throws here and so never reaches a
                // page.
                const Picture& picture = sources_.pictures.Get(path);
                const std::scoped_lock lock(atlasMutex_);
                atlases_[AtlasOf(path, users)][path] = &picture;
            } else if (kind == "sound") {
                Sound sound = MakeSound(sources_.soundFolder, path, sources_.soundFont, sources_.cache);
                asset.fields["seconds"] = sound.seconds;
                Attach(asset, std::move(sound.ogg), ".ogg");
            } else if (id == "font:default") {
                Attach(asset, ReadFile(sources_.font), ".ttc");
            } else {
                throw std::runtime_error(fmt::format("missing {}: nothing declares \"{}\"", kind, id));
            }
        });
    }

    // The size of the clip is that of its first frame, and 12 frames at 8 a second last 1.5
    // seconds.
    void PlanVideo(AssetSource& asset) {
        Later({asset.origin}, [this, &asset] {
            const double rate = asset.fields.at("fps");
            if (asset.fields.at("frames").empty() || rate <= 0)
                throw std::runtime_error("a video needs frames and a rate");
            std::vector<std::string> frames;
            for (const Json& name : asset.fields["frames"]) frames.push_back(sources_.pictures.Get(name).svg);
            const Picture& first = sources_.pictures.Get(asset.fields["frames"][0]);
            const int width = first.TexelsWide(), height = first.TexelsHigh();
            // Holds the whole source of each frame, so a change to any of them misses the cache
            // and encodes the clip again.
            const std::string recipe = fmt::format("clip 1 {} {} {} {}", width, height, rate, fmt::join(frames, "\n"));
            // Replaces "frames" and "fps", so all reading of them must be done by now.
            asset.fields = {{"width", width}, {"height", height}, {"seconds", double(frames.size()) / rate}};
            Attach(asset, sources_.cache.Get(recipe, [&] { return EncodeClip(frames, width, height, rate); }), ".webp");
        });
    }

    // Names the texture after the first sprite on the page and points every sprite there at it.
    // The rect is in texels and the size in the picture's own units: a width of 100 at density 2
    // gives 200 and 100.
    void PlanPage(AtlasPage page) {
        const std::string first = page.places[0].name;
        const std::string textureId = "texture:" + first;
        for (const auto& [name, picture, x, y] : page.places) {
            AssetSource& sprite = content_.assets.at("sprite:" + name);
            sprite.references = {textureId};
            sprite.fields = {{"texture", textureId},
                             {"rect", {x, y, picture->TexelsWide(), picture->TexelsHigh()}},
                             {"size", {picture->width, picture->height}},
                             {"pivot", picture->pivot},
                             {"border", picture->border}};
        }
        const Origin origin = content_.assets.at("sprite:" + first).origin;
        AssetSource& texture =
            content_.assets[textureId] = {first, {{"width", page.width}, {"height", page.height}}, origin, {}, {}};
        Later({{origin.file, "its atlas"}},
              [this, &texture, page = std::move(page)] { Attach(texture, DrawPage(page, sources_.cache), ".webp"); });
    }

    Content& content_;
    const MediaSources& sources_;
    Mistakes& mistakes_;
    // Gathered before Build adds anything and constant from then on, so jobs may hold references
    // into it.
    const Users users_;
    std::vector<std::function<void()>> jobs_;
    std::mutex atlasMutex_;
    std::map<std::string, std::map<std::string, const Picture*>> atlases_;
};

}  // namespace

void BuildMedia(Content& content, const MediaSources& sources, Mistakes& mistakes) {
    MediaBuilder(content, sources, mistakes).Build();
}

}  // namespace rt::pack
