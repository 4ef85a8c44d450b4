// The identity provider's record of a person, which tells where their pictures are.
#pragma once

#include <string>
#include <vector>

// Each fields method pairs a JSON key with the member that json::read fills, so a new member needs
// its line there too. The profile picture lookup uses only the photos.
struct GoogleApiResponse {
    struct Source {
        std::string type;
        std::string id;

        void fields(auto& field) {
            field("type", type);
            field("id", id);
        }
    };

    struct Metadata {
        // When no profile photo has this set, the lookup takes the first one.
        bool primary = false;
        Source source;

        void fields(auto& field) {
            field("primary", primary);
            field("source", source);
        }
    };

    struct Photo {
        std::string url;
        Metadata metadata;

        void fields(auto& field) {
            field("url", url);
            field("metadata", metadata);
        }
    };

    std::string resourceName;
    std::string etag;
    std::vector<Photo> photos;

    void fields(auto& field) {
        field("resourceName", resourceName);
        field("etag", etag);
        field("photos", photos);
    }
};
